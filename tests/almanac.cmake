# Articles, omen tables and the reference windows.
yav_add_test(NAME almanac_texts SOURCES core/test_texts.cpp)
yav_add_test(NAME ui_texts SOURCES ui/test_texts.cpp QT)
yav_add_test(NAME cli_texts SOURCES cli/test_cli_texts.cpp CLI)
# Table Noter: the generator writes it byte for byte, and its two tables agree with QorFile.
add_test(NAME data_noter
  COMMAND ${Python3_EXECUTABLE} -m unittest -v tests/data/test_noter.py
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
