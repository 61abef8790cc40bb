# The drawn maps' converter keeps to its rules, and every drawn map is what its drawing makes
# of it (run tools/worldgen/world.py after changing one).
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME worldgen_drawing COMMAND ${Python3_EXECUTABLE} -m unittest test_drawn
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tools/worldgen)
  add_test(NAME worldgen_maps_are_current COMMAND ${Python3_EXECUTABLE} tools/worldgen/world.py --check
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(worldgen_drawing worldgen_maps_are_current PROPERTIES LABELS unit TIMEOUT 120)
endif()
