# cmake -DTOOL=tiledproject -DOUT=DIR -DSHIPPED=content/maps -P TiledProjectRegenerates.cmake
# The shipped project and objects tileset must be what the generator writes from the
# game's class table today, byte for byte.
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tiledproject failed: ${rc}")
endif()
foreach(name objects.tsx orvath.tiled-project)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${SHIPPED}/${name} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${SHIPPED}/${name} is not what tiledproject writes now; "
      "run: tiledproject content/maps")
  endif()
endforeach()
file(READ ${OUT}/orvath.tiled-project project)
string(JSON count ERROR_VARIABLE bad LENGTH "${project}" propertyTypes)
if(bad)
  message(FATAL_ERROR "orvath.tiled-project is not valid JSON: ${bad}")
endif()
