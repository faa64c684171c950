add_executable(bench_names ${CMAKE_CURRENT_SOURCE_DIR}/bench_names.cpp)
target_link_libraries(bench_names PRIVATE yav_core yav_common_cfg)
# The window 诗词取名, from the click on 查找 to the filled list.
add_executable(bench_shici_window ${CMAKE_CURRENT_SOURCE_DIR}/bench_shici_window.cpp)
target_link_libraries(bench_shici_window PRIVATE yav_app yav_common_cfg)
