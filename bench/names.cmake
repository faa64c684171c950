add_executable(bench_names ${CMAKE_CURRENT_SOURCE_DIR}/bench_names.cpp)
target_link_libraries(bench_names PRIVATE yav_core yav_common_cfg)
