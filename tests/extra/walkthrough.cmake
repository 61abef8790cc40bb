# The walkthrough plays the story from a new game on the Intended setting, as fast as it runs.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests/walkthrough_save)
add_test(NAME walkthrough_intended
  COMMAND $<TARGET_FILE:orvath> --walk ${CMAKE_SOURCE_DIR}/content/walkthrough.txt --difficulty 1 --fast
    --save-dir ${CMAKE_BINARY_DIR}/tests/walkthrough_save
  WORKING_DIRECTORY ${ORVATH_BIN_DIR})
set_tests_properties(walkthrough_intended PROPERTIES LABELS e2e TIMEOUT 600)
