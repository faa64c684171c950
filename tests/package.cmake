# The installed layout: cmake --install into a scratch folder, then the installed programs run
# from there (tests/package/check_install.cmake). The .deb itself is made by cpack -G DEB.
add_test(NAME package_install
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -DWORK_DIR=${CMAKE_BINARY_DIR}/package_install_test -P ${CMAKE_CURRENT_SOURCE_DIR}/package/check_install.cmake)
