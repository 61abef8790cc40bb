# cmake -DTILED=tiled -DMAP=placed.tmx -DSAVED=saved.tmx -DRESOLVED=resolved.tmx -P TiledPlacesClasses.cmake
# SAVED is the map as Tiled saves it (for the game to load). In RESOLVED Tiled writes out
# what each object takes from its tile: an object placed from objects.tsx must come out
# named by its class, with the properties that class reads.
function(tiled_export out)
  file(REMOVE ${out})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    ${TILED} ${ARGN} --export-map tmx ${MAP} ${out} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${out})
    message(FATAL_ERROR "Tiled could not export ${MAP}: ${rc}")
  endif()
endfunction()
tiled_export(${SAVED})
tiled_export(${RESOLVED} --resolve-types-and-properties)
file(READ ${RESOLVED} map)
# Object id, its class, and a property it must show (name="value").
set(expected
  "2|PropCrate|dir\" value=\"E" "2|PropCrate|flag\" type=\"int\" value=\"0"
  "3|PropDoor|unlock\" type=\"int\" value=\"0" "4|PickupKey|flag\" type=\"int\" value=\"0"
  "5|NPCTimsmith|flee\" value=\"" "5|NPCTimsmith|facing\" value=\"" "5|NPCTimsmith|mode\" value=\""
  "6|ModelProp|model\" value=\"models/pebbles.iqm")
foreach(entry IN LISTS expected)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 id)
  list(GET parts 1 class)
  list(GET parts 2 property)
  string(REGEX MATCH "<object id=\"${id}\" type=\"${class}\"[^>]*>[^<]*(<propert[^>]*>[^<]*)*" object "${map}")
  if(NOT object)
    message(FATAL_ERROR "object ${id} is not a ${class} in Tiled's export ${RESOLVED}")
  endif()
  string(FIND "${object}" "name=\"${property}" at)
  if(at LESS 0)
    message(FATAL_ERROR "object ${id} (${class}) lacks ${property} in Tiled's export ${RESOLVED}")
  endif()
endforeach()
