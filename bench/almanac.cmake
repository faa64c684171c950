# The almanac's look-up, good-day search and window opening.
add_executable(bench_almanac ${CMAKE_CURRENT_SOURCE_DIR}/bench_almanac.cpp)
target_link_libraries(bench_almanac PRIVATE yav_app yav_common_cfg)
