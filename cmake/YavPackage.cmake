# Installation and the Debian package.
#
#   cmake --build build && (cd build && cpack -G DEB)   ->  build/yavname_<version>_<arch>.deb
#
# Installed layout (prefix /usr): bin/YavName, bin/yavname-cli, share/yavname/ with the database
# files of tools/CMakeLists.txt (the programs look there, relative to their own folder, when no
# database file lies beside them), the desktop entry with its icon, a manual page per program and
# share/doc/yavname/ with the copyright file and the changelog, and the AppStream metainfo in
# share/metainfo/ that software centres read.
include(GNUInstallDirs)

set(YAV_PACKAGE_NAME yavname)
set(YAV_PACKAGE_SOURCE ${PROJECT_SOURCE_DIR}/packaging)
set(YAV_PACKAGE_BUILD ${CMAKE_BINARY_DIR}/packaging)
set(YAV_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${YAV_PACKAGE_NAME})
set(CPACK_PACKAGE_CONTACT "YavName developers <yavname@example.com>")

# Licence files of the third-party data under refdata/ (Unihan, OpenCC, the almanac engine, ...):
# every LICENSE*, LICENCE* or COPYING* file there goes into the copyright file, in full unless
# Debian ships that licence in /usr/share/common-licenses (then the copyright file points there,
# as Debian asks). YAV_COMMON_LICENCES pairs the start of such a licence text with its file there.
file(GLOB_RECURSE YAV_DATA_LICENCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/refdata/LICENSE* ${PROJECT_SOURCE_DIR}/refdata/LICENCE* ${PROJECT_SOURCE_DIR}/refdata/COPYING*)
list(SORT YAV_DATA_LICENCES)
set(YAV_COMMON_LICENCES "^[ \t\r\n]*Apache License[ \t\r\n]+Version 2\\.0|Apache-2.0")
set(YAV_LICENCE_TEXT "the YavName developers' own; the project has not yet published licence terms.")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${YAV_PACKAGE_SOURCE}/copyright.in ${YAV_DATA_LICENCES})
configure_file(${YAV_PACKAGE_SOURCE}/copyright.in ${YAV_PACKAGE_BUILD}/copyright @ONLY)
foreach(licence ${YAV_DATA_LICENCES})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${licence})
  file(READ ${licence} text)
  foreach(common ${YAV_COMMON_LICENCES})
    string(REPLACE "|" ";" common "${common}")
    list(GET common 0 start)
    list(GET common 1 name)
    if(text MATCHES "${start}")
      set(text "The ${name} licence. On Debian systems its complete text is in\n/usr/share/common-licenses/${name}.\n")
    endif()
  endforeach()
  file(APPEND ${YAV_PACKAGE_BUILD}/copyright
    "\n------------------------------------------------------------------------------\n${rel}\n"
    "------------------------------------------------------------------------------\n\n${text}")
endforeach()

# Manual pages and the changelog carry the version; Debian wants them gzip-compressed, without
# a time stamp in the header so that two builds give the same bytes.
# The AppStream metainfo carries the version; the package test validates it.
set(YAV_METAINFO com.example.yavname.metainfo.xml)
configure_file(${YAV_PACKAGE_SOURCE}/${YAV_METAINFO}.in ${YAV_PACKAGE_BUILD}/${YAV_METAINFO} @ONLY)

set(YAV_PACKAGE_GZ)
foreach(page YavName.1 yavname-cli.1 changelog)
  configure_file(${YAV_PACKAGE_SOURCE}/${page} ${YAV_PACKAGE_BUILD}/${page} @ONLY)
  add_custom_command(OUTPUT ${YAV_PACKAGE_BUILD}/${page}.gz
    COMMAND gzip -9 -n -f -k ${YAV_PACKAGE_BUILD}/${page}
    DEPENDS ${YAV_PACKAGE_BUILD}/${page} VERBATIM)
  list(APPEND YAV_PACKAGE_GZ ${YAV_PACKAGE_BUILD}/${page}.gz)
endforeach()
add_custom_target(yav_package_files ALL DEPENDS ${YAV_PACKAGE_GZ})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS YavName yavname-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${YAV_DATABASE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/yavname)
install(FILES ${YAV_PACKAGE_SOURCE}/yavname.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${YAV_PACKAGE_SOURCE}/yavname.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${YAV_PACKAGE_BUILD}/${YAV_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${YAV_PACKAGE_BUILD}/YavName.1.gz ${YAV_PACKAGE_BUILD}/yavname-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${YAV_PACKAGE_BUILD}/copyright DESTINATION ${YAV_DOC_DIR})
install(FILES ${YAV_PACKAGE_BUILD}/changelog.gz DESTINATION ${YAV_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${YAV_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "YavName developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese name numerology for naming a newborn (云朵朵取名软件)")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "YavName proposes given names for a newborn by Chinese name numerology\n"
  "(stroke-combination plans, the five grids, the three talents, the 81\n"
  "numbers), analyses any name and draws a birth chart. Its toolbox holds an\n"
  "almanac with a good-day search, a perpetual calendar, a dream book, and\n"
  "readings of characters, numbers and net names. All its texts are Chinese.\n"
  "The package holds the window program YavName, the command-line tool\n"
  "yavname-cli and their reference data.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: the SVG plug-ins draw the toolbar
# images, and the report windows need the monospaced CJK face.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-noto-cjk")
# Qt's own dialogs (save, print, page setup) speak Chinese with Qt's translations installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
