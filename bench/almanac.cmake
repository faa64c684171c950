# The almanac's look-up, good-day search and window opening.
add_executable(bench_almanac ${CMAKE_CURRENT_SOURCE_DIR}/bench_almanac.cpp)
target_link_libraries(bench_almanac PRIVATE yav_app yav_common_cfg)
# The dream book: partial searches with unscrambling, and the browser's filter per keystroke.
add_executable(bench_dreams ${CMAKE_CURRENT_SOURCE_DIR}/bench_dreams.cpp)
target_link_libraries(bench_dreams PRIVATE yav_app yav_common_cfg)
