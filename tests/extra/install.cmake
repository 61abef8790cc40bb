# The installed game: `cmake --install` gives a tree that desktops and software centres
# accept, the installed copy runs read-only and saves in the player's folder, and the
# Debian package holds the same tree.
if(ORVATH_SANITIZE)
  return()
endif()
set(tree ${CMAKE_BINARY_DIR}/tests/install-tree)
add_test(NAME install_tree
  COMMAND sh -c "rm -rf \"$2\" && \"$1\" --install \"$3\" --prefix \"$2\" > \"$2.log\""
          sh ${CMAKE_COMMAND} ${tree} ${CMAKE_BINARY_DIR})
set_tests_properties(install_tree PROPERTIES LABELS unit FIXTURES_SETUP installed)

find_program(ORVATH_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(ORVATH_APPSTREAMCLI appstreamcli)
add_test(NAME install_desktop_entry_valid
  COMMAND ${ORVATH_DESKTOP_FILE_VALIDATE} ${tree}/share/applications/${ORVATH_APP_ID}.desktop)
add_test(NAME install_metainfo_valid
  COMMAND ${ORVATH_APPSTREAMCLI} validate --no-net ${tree}/share/metainfo/${ORVATH_APP_ID}.metainfo.xml)
# The metadata's launchable names the desktop entry that is installed beside it.
add_test(NAME install_tree_valid COMMAND ${ORVATH_APPSTREAMCLI} validate-tree --no-net ${tree})
set_tests_properties(install_desktop_entry_valid install_metainfo_valid install_tree_valid
  PROPERTIES LABELS unit FIXTURES_REQUIRED installed)

foreach(player user root)
  add_test(NAME installed_game_as_${player}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install/installed_game.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${player})
  set_tests_properties(installed_game_as_${player} PROPERTIES LABELS e2e TIMEOUT 180 SKIP_RETURN_CODE 77)
endforeach()

set(package_dir ${CMAKE_BINARY_DIR}/tests/package)
add_test(NAME install_debian_package
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install/package_contents.sh
          ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} ${ORVATH_BIN_DIR} ${ORVATH_APP_ID} ${package_dir}
          ${ORVATH_DATA_FOLDERS})
set_tests_properties(install_debian_package PROPERTIES LABELS unit TIMEOUT 180 FIXTURES_SETUP debian_package)
# Debian's own package checker has nothing to say at its default level.
find_program(ORVATH_LINTIAN lintian)
add_test(NAME install_debian_package_lintian
  COMMAND sh -c "\"$1\" --fail-on error,warning \"$2\"/*.deb" sh ${ORVATH_LINTIAN} ${package_dir})
set_tests_properties(install_debian_package_lintian PROPERTIES
  LABELS unit TIMEOUT 300 FIXTURES_REQUIRED debian_package)

# What the metadata shows: a moment of play (not a dark frame with a map's title on it),
# and no address at a placeholder domain.
add_test(NAME install_screenshot_shows_play
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install/screenshot.sh ${tree}/share/orvath/screenshots ${tree}/share/metainfo)
set_tests_properties(install_screenshot_shows_play PROPERTIES LABELS unit FIXTURES_REQUIRED installed)
