# The sanitizer build plays a few whole games too, through the real program built with the
# sanitizers: the title left at a run's end and by its Exit, monsters on a map, a save fire, a
# map change and a quit to the title. Each is a test of its own labelled sanitize-e2e; a report
# in the game or the test, or a name here that no longer selects its test, fails it.
if(NOT ORVATH_SANITIZE OR NOT TARGET e2e_tests)
  return()
endif()
set(sanitize_e2e_tests
  Exit.TheTitleLeftAtTheEndOfTheRunEndsCleanly
  Exit.TheTitlesExitEndsTheProgramCleanly
  MonstersRunTest.TwoRunsLeaveEveryMonsterInTheSamePlace
  SaveFireRun.ContinuingKeepsWhatWasDoneOnTheMapBeforeTheFireWasLit
  Screens.AGameSavedAtAFireAndLeftElsewhereContinuesAtTheFire)
foreach(test IN LISTS sanitize_e2e_tests)
  add_test(NAME sanitize.${test} COMMAND e2e_tests --gtest_filter=${test}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set_tests_properties(sanitize.${test} PROPERTIES LABELS sanitize-e2e TIMEOUT 900 COST 1000
    PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 1 test\\."
    FAIL_REGULAR_EXPRESSION "FAILED|Sanitizer|runtime error")
endforeach()
