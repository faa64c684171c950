# yav_add_test(NAME name SOURCES files... [QT | CLI] [ARGS args...])
#   GoogleTest against yav_core by default; QT builds a Qt Test against yav_app (the shell and every window) that runs offscreen;
#   CLI builds a GoogleTest that runs the built yavname-cli (tests/cli/clirunner.h).
#   Every test finds the database files of the build in YAV_DATA_DIR and runs from the build's bin/.
# Under a sanitizer every finding fails the test; the suppressions name only libraries the build
# does not instrument (Qt, fontconfig), whose own threads and caches the sanitizers cannot follow.
# A window test that starts the tool (QProcess) forks a threaded process, which ThreadSanitizer
# allows with die_after_fork=0: the child only execs.
set(YAV_SANITIZER_ENV "")
if(YAV_SANITIZE)
  set(dir ${PROJECT_SOURCE_DIR}/cmake/sanitizers)
  set(YAV_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1;LSAN_OPTIONS=suppressions=${dir}/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;TSAN_OPTIONS=suppressions=${dir}/tsan.supp:halt_on_error=1:second_deadlock_stack=1:die_after_fork=0")
endif()

function(yav_add_test)
  cmake_parse_arguments(T "QT;CLI" "NAME" "SOURCES;ARGS" ${ARGN})
  if(T_CLI)
    list(APPEND T_SOURCES ${PROJECT_SOURCE_DIR}/tests/cli/climain.cpp)
    list(PREPEND T_ARGS $<TARGET_FILE:yavname-cli>)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  if(T_QT)
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON)
    target_link_libraries(${T_NAME} PRIVATE yav_app Qt6::Test yav_common_cfg)
  else()
    target_link_libraries(${T_NAME} PRIVATE yav_core GTest::gtest GTest::gtest_main yav_common_cfg)
  endif()
  add_dependencies(${T_NAME} yav_databases yav_fixtures)
  if(T_CLI)
    add_dependencies(${T_NAME} yavname-cli)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} ${T_ARGS} WORKING_DIRECTORY ${YAV_BIN_DIR})
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;YAV_DATA_DIR=${YAV_BIN_DIR};YAV_FIXTURE_DIR=${CMAKE_BINARY_DIR}/fixtures;YAV_SOURCE_DIR=${PROJECT_SOURCE_DIR};LANG=C.UTF-8;${YAV_SANITIZER_ENV}")
endfunction()
