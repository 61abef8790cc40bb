# `cmake --install build --prefix P` installs the game like any other on Linux:
# the program and its baked content together in P/lib/orvath (it finds its data beside
# itself), a launcher P/bin/orvath, and for the desktop's menu and software centres a
# desktop entry, icons and AppStream metadata. `cpack -G DEB` in the build folder packs
# the same tree for Debian. Content tools, tests and benchmarks stay in the build.
set(ORVATH_VERSION 0.1.0)
set(ORVATH_RELEASE_DATE 2026-12-15)
set(ORVATH_APP_ID com.tarnwick.orvath)
set(ORVATH_WEBSITE "https://tarnwick.example/orvath" CACHE STRING
  "The game's web page; the metadata's screenshot is published under it")
set(ORVATH_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence expression of the game")
# uiart paints the icons from the game's logo into this folder, laid out like an icon theme.
set(ORVATH_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
if(ORVATH_SANITIZE)
  return()
endif()

set(lib_dir lib/orvath)
set(staged ${CMAKE_BINARY_DIR}/install)

install(TARGETS orvath RUNTIME DESTINATION ${lib_dir})
set(ORVATH_DATA_FOLDERS data fonts maps mats models sfx shaders)
list(TRANSFORM ORVATH_DATA_FOLDERS PREPEND ${ORVATH_BIN_DIR}/ OUTPUT_VARIABLE data_folders)
install(DIRECTORY ${data_folders} DESTINATION ${lib_dir})
file(GLOB top_content LIST_DIRECTORIES false CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/content/*)
list(TRANSFORM top_content PREPEND ${ORVATH_BIN_DIR}/)
install(FILES ${top_content} ${ORVATH_BIN_DIR}/icon.png DESTINATION ${lib_dir})
# Tells the game it is installed: settings and saves then go to the player's data
# folder even when the game's own folder could be written (as root).
file(WRITE ${staged}/installed
  "This copy of the game is installed: settings and saves are kept in the player's data folder.\n")
install(FILES ${staged}/installed DESTINATION ${lib_dir})
file(CREATE_LINK ../${lib_dir}/orvath ${staged}/orvath SYMBOLIC)
install(FILES ${staged}/orvath DESTINATION bin)

configure_file(${CMAKE_CURRENT_LIST_DIR}/install/orvath.desktop.in ${staged}/${ORVATH_APP_ID}.desktop @ONLY)
install(FILES ${staged}/${ORVATH_APP_ID}.desktop DESTINATION share/applications)
install(DIRECTORY ${ORVATH_ICON_DIR}/ DESTINATION share/icons/hicolor)

# The screenshot named in the metadata is the game's own picture of its first map,
# taken through the test driver under a virtual display whenever the program changes.
find_program(ORVATH_XVFB_RUN xvfb-run REQUIRED)
set(shot_name ${ORVATH_APP_ID}-home.png)
set(shot_dir ${CMAKE_BINARY_DIR}/screenshots)
set(shot ${shot_dir}/${shot_name})
add_custom_command(OUTPUT ${shot}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${shot_dir}/saves
  COMMAND ${CMAKE_COMMAND} -E make_directory ${shot_dir}/saves
  COMMAND ${ORVATH_XVFB_RUN} -a -s "-screen 0 1280x720x24"
    ${CMAKE_COMMAND} -E env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
    $<TARGET_FILE:orvath> --map home --frames 90 --fast --save-dir ${shot_dir}/saves --shot 90:${shot}
    > ${shot_dir}/shot.log
  DEPENDS orvath
  COMMENT "Taking the screenshot for the software centres" VERBATIM)
add_custom_target(screenshot ALL DEPENDS ${shot})
install(FILES ${shot} DESTINATION share/orvath/screenshots)
set(ORVATH_SCREENSHOT_URL ${ORVATH_WEBSITE}/screenshots/${shot_name})
configure_file(${CMAKE_CURRENT_LIST_DIR}/install/orvath.metainfo.xml.in
  ${staged}/${ORVATH_APP_ID}.metainfo.xml @ONLY)
install(FILES ${staged}/${ORVATH_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The Debian package: the tree above under /usr, with dependencies on the packages of
# the libraries the program links (PackageDepends.cmake).
# Packing uses what the build made: it must not rebuild the whole tree, tests and all, first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME orvath)
set(CPACK_PACKAGE_VERSION ${ORVATH_VERSION})
set(CPACK_PACKAGE_VENDOR Tarnwick)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "action-adventure of a blacksmith with a sword")
set(CPACK_PACKAGE_DESCRIPTION
  "Walk a blacksmith across tiled lands seen from above at an angle: fight monsters with\n"
  "sword and axe, roll and block, push crates onto switches, talk to the townsfolk and\n"
  "keep your progress at save fires.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "Tarnwick <orvath@tarnwick.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVATH_WEBSITE})
set(CPACK_ORVATH_PROGRAM ${ORVATH_BIN_DIR}/orvath)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/install/PackageDepends.cmake)
include(CPack)
