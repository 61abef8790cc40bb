# The IQM fixtures of the tests and benchmarks are written with the forge's writer.
if(TARGET testsupport AND TARGET iqmwriter)
  target_link_libraries(testsupport PUBLIC iqmwriter)
endif()
