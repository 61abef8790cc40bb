# The audio tests write their WAV and module fixtures with the content tools' writers.
if(TARGET testsupport)
  target_link_libraries(testsupport PUBLIC wavwriter modwriter)
endif()
