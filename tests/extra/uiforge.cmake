# The interface forge's painting library is checked by the unit tests.
if(TARGET unit_tests AND TARGET uiforge_paint)
  target_link_libraries(unit_tests PRIVATE uiforge_paint)
endif()
