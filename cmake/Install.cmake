# `cmake --install build --prefix P` installs the game like any other on Linux: the
# program in P/lib/orvath, its content in P/share/orvath (linked into the program's
# folder, where it finds its data), a launcher P/bin/orvath, a manual page, and for the
# desktop's menu and software centres a desktop entry, icons and AppStream metadata.
# `cpack -G DEB` in the build folder packs the same tree for Debian, with the launcher in
# /usr/games. Content tools, tests and benchmarks stay in the build.
set(ORVATH_VERSION 0.1.0)
set(ORVATH_RELEASE_DATE 2026-12-15)
set(ORVATH_APP_ID com.tarnwick.orvath)
set(ORVATH_HOMEPAGE "" CACHE STRING
  "The game's web page, if it has one; the metadata's screenshot is then published under it")
set(ORVATH_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence expression of the game")
# uiart paints the icons from the game's logo into this folder, laid out like an icon theme.
set(ORVATH_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
if(ORVATH_SANITIZE)
  return()
endif()

set(lib_dir lib/orvath)
set(data_dir share/orvath)
set(doc_dir share/doc/orvath)
set(staged ${CMAKE_BINARY_DIR}/install)

install(TARGETS orvath RUNTIME DESTINATION ${lib_dir})
# Images, maps and sounds are the same on every machine: they go under share/, and a link
# for each beside the program keeps the game finding its data in its own folder.
set(ORVATH_DATA_FOLDERS data fonts maps mats models sfx shaders)
list(TRANSFORM ORVATH_DATA_FOLDERS PREPEND ${ORVATH_BIN_DIR}/ OUTPUT_VARIABLE data_folders)
install(DIRECTORY ${data_folders} DESTINATION ${data_dir})
file(GLOB data_files LIST_DIRECTORIES false CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/content/*)
list(APPEND data_files icon.png)
list(TRANSFORM data_files PREPEND ${ORVATH_BIN_DIR}/ OUTPUT_VARIABLE data_paths)
install(FILES ${data_paths} DESTINATION ${data_dir})
file(MAKE_DIRECTORY ${staged}/links)
foreach(entry IN LISTS ORVATH_DATA_FOLDERS data_files)
  file(CREATE_LINK ../../${data_dir}/${entry} ${staged}/links/${entry} SYMBOLIC)
  install(FILES ${staged}/links/${entry} DESTINATION ${lib_dir})
endforeach()
# Tells the game it is installed: settings and saves then go to the player's data
# folder even when the game's own folder could be written (as root).
file(WRITE ${staged}/installed
  "This copy of the game is installed: settings and saves are kept in the player's data folder.\n")
install(FILES ${staged}/installed DESTINATION ${lib_dir})
file(CREATE_LINK ../${lib_dir}/orvath ${staged}/orvath SYMBOLIC)
install(FILES ${staged}/orvath DESTINATION bin)

# The manual page and the changelog, compressed as Debian wants them (no name or time
# inside, so the same text gives the same bytes).
function(orvath_gzip source target)
  configure_file(${source} ${staged}/${target} @ONLY)
  execute_process(COMMAND gzip -9n -c ${staged}/${target} OUTPUT_FILE ${staged}/${target}.gz
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${target}")
  endif()
endfunction()
orvath_gzip(${CMAKE_CURRENT_LIST_DIR}/install/orvath.6 orvath.6)
install(FILES ${staged}/orvath.6.gz DESTINATION share/man/man6)
set(ORVATH_CONTACT "Tarnwick <orvath@tarnwick.example>")
execute_process(COMMAND date -u -R -d ${ORVATH_RELEASE_DATE} OUTPUT_VARIABLE ORVATH_RELEASE_STAMP
  OUTPUT_STRIP_TRAILING_WHITESPACE)
orvath_gzip(${CMAKE_CURRENT_LIST_DIR}/install/changelog.in changelog)
install(FILES ${staged}/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/install/copyright DESTINATION ${doc_dir})

configure_file(${CMAKE_CURRENT_LIST_DIR}/install/orvath.desktop.in ${staged}/${ORVATH_APP_ID}.desktop @ONLY)
install(FILES ${staged}/${ORVATH_APP_ID}.desktop DESTINATION share/applications)
install(DIRECTORY ${ORVATH_ICON_DIR}/ DESTINATION share/icons/hicolor)

# The screenshot for the software centres is the game's own picture of a moment of play
# in the town (the replay the README's picture is made with), taken through the test
# driver under a virtual display whenever the program changes.
set(shot_name ${ORVATH_APP_ID}-town.png)
set(shot_dir ${CMAKE_BINARY_DIR}/screenshots)
set(shot ${shot_dir}/${shot_name})
set(ORVATH_SCREENSHOT_REPLAY ${CMAKE_CURRENT_LIST_DIR}/install/screenshot.replay)
find_program(ORVATH_XVFB_RUN xvfb-run)
if(ORVATH_XVFB_RUN)
  add_custom_command(OUTPUT ${shot}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${shot_dir}/saves
    COMMAND ${CMAKE_COMMAND} -E make_directory ${shot_dir}/saves
    COMMAND ${ORVATH_XVFB_RUN} -a -s "-screen 0 1280x720x24"
      ${CMAKE_COMMAND} -E env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
      $<TARGET_FILE:orvath> --map town --replay ${ORVATH_SCREENSHOT_REPLAY} --fast
        --save-dir ${shot_dir}/saves --shot 450:${shot}
      > ${shot_dir}/shot.log
    DEPENDS orvath ${ORVATH_SCREENSHOT_REPLAY}
    COMMENT "Taking the screenshot for the software centres" VERBATIM)
  add_custom_target(screenshot ALL DEPENDS ${shot})
  install(FILES ${shot} DESTINATION ${data_dir}/screenshots)
else()
  message(STATUS "No xvfb-run: the build takes no screenshot for the software centres")
endif()
# Without a web page to publish the screenshot on, the metadata names neither.
set(ORVATH_METAINFO_WEB "")
if(ORVATH_HOMEPAGE)
  string(CONFIGURE [=[

  <url type="homepage">@ORVATH_HOMEPAGE@</url>
  <screenshots>
    <screenshot type="default">
      <caption>Orvath on the road into Velmire town</caption>
      <image>@ORVATH_HOMEPAGE@/screenshots/@shot_name@</image>
    </screenshot>
  </screenshots>]=] ORVATH_METAINFO_WEB @ONLY)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVATH_HOMEPAGE})
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/install/orvath.metainfo.xml.in
  ${staged}/${ORVATH_APP_ID}.metainfo.xml @ONLY)
install(FILES ${staged}/${ORVATH_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The Debian package: the tree above under /usr, with dependencies on the packages of
# the libraries the program links (PackageDepends.cmake) and the launcher moved to
# /usr/games (DebianGames.cmake).
# Packing uses what the build made: it must not rebuild the whole tree, tests and all, first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME orvath)
set(CPACK_PACKAGE_VERSION ${ORVATH_VERSION})
set(CPACK_PACKAGE_VENDOR Tarnwick)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "action-adventure of a blacksmith with a sword")
set(CPACK_PACKAGE_DESCRIPTION
  "Walk a blacksmith across tiled lands seen from above at an angle: fight\n"
  "monsters with sword and axe, roll and block, push crates onto switches, talk\n"
  "to the townsfolk and keep your progress at save fires.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT ${ORVATH_CONTACT})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_ORVATH_PROGRAM ${ORVATH_BIN_DIR}/orvath)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/install/PackageDepends.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/install/DebianGames.cmake)
include(CPack)
