# Installs the build tree into PREFIX and checks the installed game: every file where a desktop
# looks for it, the desktop entry and the metainfo naming what is installed, every asset of
# the build tree in the share folder, and the installed game running on them. The game of the
# build tree must run on its own assets too, and a binary with no assets anywhere near it must
# say so: that shows the runs last long enough for the game to load what it draws.
#
# Arguments: BUILD_DIR, PREFIX, BINDIR, ASSETDIR, DATADIR (relative to PREFIX), APP_ID.
cmake_minimum_required(VERSION 3.25)

set(failures)
macro(fail message)
  list(APPEND failures "${message}")
endmacro()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed")
endif()

set(game ${PREFIX}/${BINDIR}/murkholm)
set(applications ${PREFIX}/${DATADIR}/applications)
set(icons ${PREFIX}/${DATADIR}/icons/hicolor)
set(expected
  ${game}
  ${applications}/${APP_ID}.desktop
  ${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml
  ${PREFIX}/${DATADIR}/doc/murkholm/copyright
  ${icons}/scalable/apps/${APP_ID}.svg)
foreach(size 48 64 128 256)
  list(APPEND expected ${icons}/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${file})
    fail("missing ${file}")
  endif()
endforeach()

# The same assets as the build tree, file for file.
file(GLOB_RECURSE built RELATIVE ${BUILD_DIR}/assets ${BUILD_DIR}/assets/*)
file(GLOB_RECURSE shipped RELATIVE ${PREFIX}/${ASSETDIR}/assets ${PREFIX}/${ASSETDIR}/assets/*)
if(NOT built)
  fail("the build tree has no assets in ${BUILD_DIR}/assets")
endif()
list(SORT built)
list(SORT shipped)
if(NOT built STREQUAL shipped)
  fail("the installed assets differ from the build tree's:\n  built ${built}\n  installed ${shipped}")
endif()

# What the desktop entry and the metainfo name must be what is installed.
file(STRINGS ${applications}/${APP_ID}.desktop exec REGEX "^Exec=")
file(STRINGS ${applications}/${APP_ID}.desktop icon REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=murkholm")
  fail("the desktop entry starts '${exec}', not the installed murkholm")
endif()
if(NOT icon STREQUAL "Icon=${APP_ID}")
  fail("the desktop entry names the icon '${icon}', not the installed ${APP_ID}")
endif()
file(READ ${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(named "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
              "<binary>murkholm</binary>")
  string(FIND "${metainfo}" "${named}" at)
  if(at EQUAL -1)
    fail("the metainfo does not hold ${named}")
  endif()
endforeach()

# Runs a game binary for a few seconds; it must still be running then. Its standard error
# goes into the variable named by `errors`.
function(run_for_a_while binary errors)
  execute_process(COMMAND ${binary} TIMEOUT 3 RESULT_VARIABLE result ERROR_VARIABLE stderr
                  OUTPUT_QUIET)
  if(NOT result MATCHES "timeout")
    fail("${binary} stopped early (${result}): ${stderr}")
    set(failures ${failures} PARENT_SCOPE)
  endif()
  set(${errors} "${stderr}" PARENT_SCOPE)
endfunction()

foreach(binary ${game} ${BUILD_DIR}/murkholm)
  run_for_a_while(${binary} errors)
  if(errors MATCHES "cannot load|no assets folder")
    fail("${binary} did not find its assets:\n${errors}")
  endif()
endforeach()

set(stray ${PREFIX}-stray/bin)
file(REMOVE_RECURSE ${PREFIX}-stray)
file(MAKE_DIRECTORY ${stray})
file(COPY ${game} DESTINATION ${stray})
run_for_a_while(${stray}/murkholm errors)
if(NOT errors MATCHES "no assets folder" OR NOT errors MATCHES "cannot load assets/")
  fail("a binary without assets did not say so:\n${errors}")
endif()

if(failures)
  list(JOIN failures "\n" report)
  message(FATAL_ERROR "${report}")
endif()
