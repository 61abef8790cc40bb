# The walkthrough plays the story from a new game to the credits on Relaxed, Intended and
# Brutal, as fast as it runs; each run keeps its saves in a folder of its own. The report at
# the end must show the credits, all twelve story missions and the finished game's figure.
set(walkthrough_settings relaxed intended brutal)
set(walkthrough_end "scene ScreenCredits|missions awake sword chooks woodsmith axe locksmith key power fury dress velmire ending")
foreach(setting IN LISTS walkthrough_settings)
  list(FIND walkthrough_settings ${setting} difficulty)  # relaxed 0, intended 1, brutal 2
  add_test(NAME walkthrough_${setting}
    COMMAND ${CMAKE_COMMAND} -DORVATH=$<TARGET_FILE:orvath> -DWALK=${CMAKE_SOURCE_DIR}/content/walkthrough.txt
      -DDIFFICULTY=${difficulty} -DSAVES=${CMAKE_BINARY_DIR}/tests/walkthrough_${setting} -DEXPECT=${walkthrough_end}|complete\ 84%
      -P ${CMAKE_SOURCE_DIR}/tests/walk/RunWalk.cmake
    WORKING_DIRECTORY ${ORVATH_BIN_DIR})
  # The longest tests start first, so the quick ones fill the other workers meanwhile.
  set_tests_properties(walkthrough_${setting} PROPERTIES LABELS e2e TIMEOUT 3600 COST 10000)
endforeach()

# The collector's walk takes every collectable and all nine eskies on the way to the credits on
# Intended, twice as long as the story alone; its report must show the top completion, 105%.
# It is left out of the everyday suite: -DORVATH_LONG_WALKS=ON adds it.
option(ORVATH_LONG_WALKS "Add the collector's whole walk (about half an hour) to the tests" OFF)
if(ORVATH_LONG_WALKS)
  add_test(NAME walkthrough_all
    COMMAND ${CMAKE_COMMAND} -DORVATH=$<TARGET_FILE:orvath> -DWALK=${CMAKE_SOURCE_DIR}/content/walkthrough-all.txt
      -DDIFFICULTY=1 -DSAVES=${CMAKE_BINARY_DIR}/tests/walkthrough_all -DEXPECT=${walkthrough_end}|complete\ 105%
      -P ${CMAKE_SOURCE_DIR}/tests/walk/RunWalk.cmake
    WORKING_DIRECTORY ${ORVATH_BIN_DIR})
  set_tests_properties(walkthrough_all PROPERTIES LABELS e2e TIMEOUT 3600)
endif()
