# The walkthrough plays the story from a new game to the credits on Relaxed, Intended and
# Brutal, as fast as it runs; each run keeps its saves in a folder of its own. The report at
# the end must show the credits, all twelve story missions and the finished game's figure.
set(walkthrough_settings relaxed intended brutal)
set(walkthrough_end "scene ScreenCredits|missions awake sword chooks woodsmith axe locksmith key power fury dress velmire ending|complete 84%")
foreach(setting IN LISTS walkthrough_settings)
  list(FIND walkthrough_settings ${setting} difficulty)  # relaxed 0, intended 1, brutal 2
  add_test(NAME walkthrough_${setting}
    COMMAND ${CMAKE_COMMAND} -DORVATH=$<TARGET_FILE:orvath> -DWALK=${CMAKE_SOURCE_DIR}/content/walkthrough.txt
      -DDIFFICULTY=${difficulty} -DSAVES=${CMAKE_BINARY_DIR}/tests/walkthrough_${setting} -DEXPECT=${walkthrough_end}
      -P ${CMAKE_SOURCE_DIR}/tests/walk/RunWalk.cmake
    WORKING_DIRECTORY ${ORVATH_BIN_DIR})
  set_tests_properties(walkthrough_${setting} PROPERTIES LABELS e2e TIMEOUT 3600)
endforeach()

# The collector's walk takes every collectable and all nine eskies on the way to the credits on
# Intended; its report, written to standard output, must show the top completion, 105%.
set(walkthrough_all_saves ${CMAKE_BINARY_DIR}/tests/walkthrough_all)
file(MAKE_DIRECTORY ${walkthrough_all_saves})
add_test(NAME walkthrough_all
  COMMAND $<TARGET_FILE:orvath> --walk ${CMAKE_SOURCE_DIR}/content/walkthrough-all.txt --difficulty 1 --fast
    --save-dir ${walkthrough_all_saves} --report /dev/stdout
  WORKING_DIRECTORY ${ORVATH_BIN_DIR})
set_tests_properties(walkthrough_all PROPERTIES LABELS e2e TIMEOUT 3600
  PASS_REGULAR_EXPRESSION "complete 105%" FAIL_REGULAR_EXPRESSION "orvath: --walk ")
