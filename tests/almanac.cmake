# The dream book: unscrambling, the window's statements and layouts on a fixture, the stored texts
# against their sources; the two dream windows offscreen; the tool's dream command.
yav_add_test(NAME almanac_dreams SOURCES core/test_dreams.cpp)
yav_add_test(NAME ui_dreams SOURCES ui/test_dreams.cpp QT)
yav_add_test(NAME cli_dream SOURCES cli/test_cli_dream.cpp CLI)
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME data_dream_texts
  COMMAND ${Python3_EXECUTABLE} -m unittest -v tests/data/test_dream_texts.py
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
