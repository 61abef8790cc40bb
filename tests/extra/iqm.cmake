# The IQM fixtures of the tests and benchmarks are written with the forge's writer;
# the skinning checks and benchmarks also pose the forge's own humanoid.
if(TARGET testsupport AND TARGET iqmwriter)
  target_link_libraries(testsupport PUBLIC iqmwriter)
endif()
if(TARGET testsupport AND TARGET forgelib)
  target_link_libraries(testsupport PUBLIC forgelib)
endif()

# The inspector is run by the unit tests on written fixtures.
if(TARGET unit_tests AND TARGET iqminfo)
  add_dependencies(unit_tests iqminfo)
endif()
