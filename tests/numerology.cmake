yav_add_test(NAME numerology_core SOURCES core/test_numerology.cpp)
# The analysis adds up the same score as the generator of table zh, on the program's own data.
yav_add_test(NAME numerology_samples SOURCES core/test_score_samples.cpp)
yav_add_test(NAME ui_nameanalysis SOURCES ui/test_nameanalysis.cpp QT)
yav_add_test(NAME cli_numerology SOURCES cli/test_cli_numerology.cpp CLI)
# Table shouji of dream.dll: 80 readings, one per key, and the build's loader reads them.
if(NOT Python3_EXECUTABLE)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
endif()
add_test(NAME data_shouji
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/data/test_shouji.py $<TARGET_FILE:yav_loaddb>)
yav_add_test(NAME numerology_toolbox SOURCES core/test_toolbox.cpp)
yav_add_test(NAME cli_toolbox SOURCES cli/test_cli_toolbox.cpp CLI)
yav_add_test(NAME ui_toolbox SOURCES ui/test_toolbox.cpp QT)
