# Articles, omen tables and the reference windows.
yav_add_test(NAME almanac_texts SOURCES core/test_texts.cpp)
yav_add_test(NAME ui_texts SOURCES ui/test_texts.cpp QT)
yav_add_test(NAME cli_texts SOURCES cli/test_cli_texts.cpp CLI)
# Table Noter: the generator writes it byte for byte, and its two tables agree with QorFile.
add_test(NAME data_noter
  COMMAND ${Python3_EXECUTABLE} -m unittest -v tests/data/test_noter.py
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
yav_add_test(NAME almanac_core SOURCES core/test_almanacday.cpp)
yav_add_test(NAME almanac_data SOURCES core/test_almanac_data.cpp)
yav_add_test(NAME almanac_windows SOURCES ui/test_huangdao.cpp QT)
yav_add_test(NAME almanac_cli SOURCES cli/test_cli_almanac.cpp CLI)
# The almanac days regenerated from the almanac engine and compared, with a spot check of the
# built table; skipped where node and tools/almanac/node_modules are absent.
add_test(NAME almanac_regenerate
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/almanac/check_huangdao.py --db ${YAV_BIN_DIR}/QorBirth.dll)
set_tests_properties(almanac_regenerate PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
# The dream book: unscrambling, the window's statements and layouts on a fixture, the stored texts
# against their sources; the two dream windows offscreen; the tool's dream command.
yav_add_test(NAME almanac_dreams SOURCES core/test_dreams.cpp)
yav_add_test(NAME ui_dreams SOURCES ui/test_dreams.cpp QT)
yav_add_test(NAME cli_dream SOURCES cli/test_cli_dream.cpp CLI)
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME data_dream_texts
  COMMAND ${Python3_EXECUTABLE} -m unittest -v tests/data/test_dream_texts.py
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
