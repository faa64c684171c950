# Installs the build into a scratch folder as the package lays it out (prefix /usr under DESTDIR)
# and checks that the installed programs find their data there with no --data, and that the
# desktop entry, icon, manual pages, copyright file and AppStream metainfo are where the desktop,
# man and software centres look, and that the metainfo is valid (appstreamcli, without network).
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK_DIR}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("cmake --install failed (${rc}):\n${out}${err}")
endif()
set(root ${WORK_DIR}/usr)

foreach(f bin/YavName bin/yavname-cli
          share/yavname/YavCode.dll share/yavname/dream.dll share/yavname/QorFile.dll
          share/yavname/QorBirth.dll share/yavname/Tgcode.dll share/yavname/Shici.dll
          share/applications/yavname.desktop share/icons/hicolor/scalable/apps/yavname.svg
          share/metainfo/com.example.yavname.metainfo.xml
          share/man/man1/YavName.1.gz share/man/man1/yavname-cli.1.gz
          share/doc/yavname/copyright share/doc/yavname/changelog.gz)
  if(NOT EXISTS ${root}/${f})
    fail("not installed: /usr/${f}")
  endif()
endforeach()
# Nothing but the two programs in bin/: the database files must not end up beside them.
file(GLOB bin_files RELATIVE ${root}/bin ${root}/bin/*)
list(SORT bin_files)
if(NOT bin_files STREQUAL "YavName;yavname-cli")
  fail("bin/ holds: ${bin_files}")
endif()

# The installed tool reads the installed data from ../share/yavname, with no --data, from any
# working folder.
execute_process(COMMAND ${root}/bin/yavname-cli strokes 王 国
                WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "王\t4\t土\n国\t11\t木\n")
  fail("installed yavname-cli strokes 王 国 gave status ${rc}:\n${out}${err}")
endif()
# --data still wins over the installed folder.
execute_process(COMMAND ${root}/bin/yavname-cli --data ${WORK_DIR}/nowhere strokes 王
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "nowhere/YavCode.dll")
  fail("--data was not used (status ${rc}):\n${out}${err}")
endif()

# The window program starts from the installed layout (its --version needs no display).
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${root}/bin/YavName --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "YavName")
  fail("installed YavName --version gave status ${rc}:\n${out}${err}")
endif()

# The desktop entry starts the installed program with the installed icon.
file(STRINGS ${root}/share/applications/yavname.desktop entry ENCODING UTF-8)
foreach(line "[Desktop Entry]" "Type=Application" "Name=YavName" "Name[zh_CN]=云朵朵取名软件"
             "Exec=YavName" "Icon=yavname" "Terminal=false")
  if(NOT line IN_LIST entry)
    fail("desktop entry lacks the line ${line}")
  endif()
endforeach()
foreach(key Comment Categories)
  if(NOT entry MATCHES "(^|;)${key}=[^;]")
    fail("desktop entry lacks ${key}=")
  endif()
endforeach()

# Software centres list the program from its metainfo: valid, for the installed desktop entry,
# naming the screenshots the repository keeps.
set(metainfo ${root}/share/metainfo/com.example.yavname.metainfo.xml)
find_program(APPSTREAMCLI appstreamcli)
if(NOT APPSTREAMCLI)
  fail("appstreamcli not found (Debian package appstream): it validates the metainfo")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${metainfo}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("appstreamcli validate ${metainfo} gave status ${rc}:\n${out}${err}")
endif()
file(READ ${metainfo} info)
if(NOT info MATCHES "<launchable type=\"desktop-id\">yavname.desktop</launchable>")
  fail("the metainfo does not launch yavname.desktop")
endif()
string(REGEX MATCHALL "screenshots/[a-z-]+\\.png" shots "${info}")
if(shots STREQUAL "")
  fail("the metainfo names no screenshot")
endif()
foreach(shot ${shots})
  if(NOT EXISTS ${SOURCE_DIR}/packaging/${shot})
    fail("the metainfo names ${shot}, which packaging/ lacks")
  endif()
endforeach()

# The tool's manual page describes every command the tool knows.
execute_process(COMMAND ${root}/bin/yavname-cli --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
file(READ ${SOURCE_DIR}/packaging/yavname-cli.1 page)
string(REGEX MATCHALL "\n  [a-z]+" commands "${help}")
if(NOT rc EQUAL 0 OR commands STREQUAL "")
  fail("yavname-cli --help listed no command")
endif()
foreach(c ${commands})
  string(STRIP "${c}" c)
  string(FIND "${page}" "\n.BI ${c} " a)
  string(FIND "${page}" "\n.B ${c}\n" b)
  string(FIND "${page}" "\n\\fB${c}\\fR" d)
  string(FIND "${page}" "\n.BI \"${c} " e)
  if(a EQUAL -1 AND b EQUAL -1 AND d EQUAL -1 AND e EQUAL -1)
    fail("the manual page yavname-cli.1 does not describe the command ${c}")
  endif()
endforeach()

# Every licence file of the vendored data is in the copyright file.
file(READ ${root}/share/doc/yavname/copyright copyright)
file(GLOB_RECURSE licences ${SOURCE_DIR}/refdata/LICENSE* ${SOURCE_DIR}/refdata/LICENCE* ${SOURCE_DIR}/refdata/COPYING*)
if(licences STREQUAL "")
  fail("no licence file found under refdata/")
endif()
foreach(l ${licences})
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${l})
  file(READ ${l} text)
  if(text MATCHES "^[ \t\r\n]*Apache License[ \t\r\n]+Version 2\\.0")
    # Debian ships this one; the copyright file names it instead.
    set(text "${rel}\n------------------------------------------------------------------------------\n\nThe Apache-2.0 licence. On Debian systems its complete text is in\n/usr/share/common-licenses/Apache-2.0.")
  endif()
  string(FIND "${copyright}" "${text}" at)
  if(at EQUAL -1)
    fail("the copyright file lacks ${rel}")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
