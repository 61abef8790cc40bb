# The walkthrough plays the story from a new game to the credits on Relaxed, Intended and
# Brutal, as fast as it runs; each run keeps its saves in a folder of its own.
set(walkthrough_settings relaxed intended brutal)
foreach(setting IN LISTS walkthrough_settings)
  list(FIND walkthrough_settings ${setting} difficulty)  # relaxed 0, intended 1, brutal 2
  set(saves ${CMAKE_BINARY_DIR}/tests/walkthrough_${setting})
  file(MAKE_DIRECTORY ${saves})
  add_test(NAME walkthrough_${setting}
    COMMAND $<TARGET_FILE:orvath> --walk ${CMAKE_SOURCE_DIR}/content/walkthrough.txt --difficulty ${difficulty} --fast
      --save-dir ${saves}
    WORKING_DIRECTORY ${ORVATH_BIN_DIR})
  set_tests_properties(walkthrough_${setting} PROPERTIES LABELS e2e TIMEOUT 3600)
endforeach()
