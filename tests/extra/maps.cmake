# Every shipped map loads through the real loader and draws: mapview writes one frame.
# Where Tiled's own reader is installed, it must accept the file too.
find_program(ORVATH_TMXRASTERIZER tmxrasterizer)

# mapview_STEM and tiled_reads_STEM for the map file SOURCE, which mapview finds as MAP
# (a name in maps/ or a file relative to the game's folder).
function(orvath_map_tests stem map source)
  add_test(NAME mapview_${stem}
    COMMAND $<TARGET_FILE:mapview> ${map} --shot ${CMAKE_BINARY_DIR}/tests/mapview_${stem}.png
    WORKING_DIRECTORY ${ORVATH_BIN_DIR})
  set_tests_properties(mapview_${stem} PROPERTIES LABELS gl TIMEOUT 120)
  if(ORVATH_SANITIZE)
    # Memory errors are still caught; the leak check is left out because its tracer crashes
    # now and then while the software GL's threads wind down at the tool's exit.
    set_tests_properties(mapview_${stem} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0")
  endif()
  if(ORVATH_TMXRASTERIZER)
    add_test(NAME tiled_reads_${stem}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
        ${ORVATH_TMXRASTERIZER} ${source} ${CMAKE_BINARY_DIR}/tests/tiled_${stem}.png)
    set_tests_properties(tiled_reads_${stem} PROPERTIES LABELS unit TIMEOUT 60)
  endif()
endfunction()

file(GLOB shipped_maps CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/maps/*.tmx)
foreach(map IN LISTS shipped_maps)
  get_filename_component(stem ${map} NAME_WE)
  orvath_map_tests(${stem} ${stem} ${map})
endforeach()

# The development samples (every tile shape; a hot field with a lava ball and a bomb) are
# fixtures, not part of the game. mapview reads a copy beside the tests by a short path
# from the game's folder, since a map's file name is kept in 64 bytes.
file(GLOB fixture_maps CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fixtures/maps/*.tmx)
foreach(map IN LISTS fixture_maps)
  get_filename_component(name ${map} NAME)
  get_filename_component(stem ${map} NAME_WE)
  set(copy ${CMAKE_BINARY_DIR}/tests/maps/${name})
  configure_file(${map} ${copy} COPYONLY)
  file(RELATIVE_PATH from_game ${ORVATH_BIN_DIR} ${copy})
  orvath_map_tests(${stem} ${from_game} ${map})
endforeach()

add_test(NAME mapview_missing_map_fails COMMAND $<TARGET_FILE:mapview> no_such_map --shot ${CMAKE_BINARY_DIR}/tests/none.png)
set_tests_properties(mapview_missing_map_fails PROPERTIES LABELS gl WILL_FAIL TRUE TIMEOUT 60)
# The contact sheet takes in every shipped map at once.
add_test(NAME mapview_sheet COMMAND $<TARGET_FILE:mapview> --sheet ${CMAKE_BINARY_DIR}/tests/mapview_sheet.png
  WORKING_DIRECTORY ${ORVATH_BIN_DIR})
set_tests_properties(mapview_sheet PROPERTIES LABELS gl TIMEOUT 300)

# The Tiled project and the objects tileset are written from the game's class table.
add_test(NAME tiledproject_regenerates_shipped
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:tiledproject> -DOUT=${CMAKE_BINARY_DIR}/tests/tiledproject
    -DSHIPPED=${CMAKE_SOURCE_DIR}/content/maps -P ${CMAKE_CURRENT_LIST_DIR}/scripts/TiledProjectRegenerates.cmake)
set_tests_properties(tiledproject_regenerates_shipped PROPERTIES LABELS unit TIMEOUT 60)

# A map placed from the shipped tileset: Tiled names each object by its class and shows
# the properties it reads, and the map Tiled writes loads in the game.
find_program(ORVATH_TILED tiled)
if(ORVATH_TILED)
  set(placed ${CMAKE_BINARY_DIR}/tests/maps/placed_by_tiled.tmx)
  set(resolved ${CMAKE_BINARY_DIR}/tests/maps/placed_resolved.tmx)
  add_test(NAME tiled_places_classes
    COMMAND ${CMAKE_COMMAND} -DTILED=${ORVATH_TILED} -DMAP=${CMAKE_SOURCE_DIR}/tests/fixtures/tiled/placed.tmx
      -DSAVED=${placed} -DRESOLVED=${resolved} -P ${CMAKE_CURRENT_LIST_DIR}/scripts/TiledPlacesClasses.cmake)
  set_tests_properties(tiled_places_classes PROPERTIES LABELS unit TIMEOUT 60 FIXTURES_SETUP tiled_placed)
  file(RELATIVE_PATH placed_from_game ${ORVATH_BIN_DIR} ${placed})
  add_test(NAME mapview_placed_by_tiled
    COMMAND $<TARGET_FILE:mapview> ${placed_from_game} --shot ${CMAKE_BINARY_DIR}/tests/mapview_placed_by_tiled.png
    WORKING_DIRECTORY ${ORVATH_BIN_DIR})
  set_tests_properties(mapview_placed_by_tiled PROPERTIES LABELS gl TIMEOUT 120 FIXTURES_REQUIRED tiled_placed)
endif()
