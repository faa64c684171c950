# Reference data of characters and scores (word, zh, sancai, the pinyin table): the committed
# files must be what the generators make from the committed sources, and they must hold what the
# numerology tables publish.
if(NOT Python3_EXECUTABLE)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
endif()
add_test(NAME data_regenerate
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/data/check_regenerate.py)
add_test(NAME data_tables
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/data/test_chardata.py)
add_test(NAME data_hanzi
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/data/test_hanzi.py)
# The namesake list (written by hand): form of every row, the levels' line, known cases, and that
# the loader builds it.
add_test(NAME data_tongming
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/data/test_tongming.py $<TARGET_FILE:yav_loaddb>)
# Every shipped text read by tools/check_texts.py (traditional characters, punctuation, blanks,
# foretellings, repeated phrases); the checker itself on a fixture with one of each fault.
add_test(NAME data_texts
  COMMAND ${Python3_EXECUTABLE} -m unittest -v tests/data/test_check_texts.py
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
# Table xieyin (hand-written): the form of every row, ordinary names that sound like no unfit word,
# and the build's loader reads it.
add_test(NAME data_xieyin
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/data/test_xieyin.py $<TARGET_FILE:yav_loaddb>)
