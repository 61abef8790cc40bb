# A walkthrough played by the real game on one setting, as fast as it runs, with its saves in a
# folder of its own; the report at the end must hold each of the lines in EXPECT ("|" between).
function(add_walkthrough name walk difficulty expect)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DORVATH=$<TARGET_FILE:orvath> -DWALK=${CMAKE_SOURCE_DIR}/content/${walk}
      -DDIFFICULTY=${difficulty} -DSAVES=${CMAKE_BINARY_DIR}/tests/${name} -DEXPECT=${expect}
      -P ${CMAKE_SOURCE_DIR}/tests/walk/RunWalk.cmake
    WORKING_DIRECTORY ${ORVATH_BIN_DIR})
  # The longest tests start first, so the quick ones fill the other workers meanwhile.
  set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT 3600 COST 10000)
endfunction()

# The story from a new game to the credits on Relaxed, Intended and Brutal: the credits, all
# twelve story missions and the finished game's figure.
set(walkthrough_end "scene ScreenCredits|missions awake sword chooks woodsmith axe locksmith key power fury dress velmire ending")
set(walkthrough_settings relaxed intended brutal)
foreach(setting IN LISTS walkthrough_settings)
  list(FIND walkthrough_settings ${setting} difficulty)  # relaxed 0, intended 1, brutal 2
  add_walkthrough(walkthrough_${setting} walkthrough.txt ${difficulty} "${walkthrough_end}|complete 84%")
endforeach()

# The collector's walk takes every collectable and all nine eskies on the way to the credits on
# Intended, twice as long as the story alone; its report must show the top completion, 105%.
# It is left out of the everyday suite: -DORVATH_LONG_WALKS=ON adds it.
option(ORVATH_LONG_WALKS "Add the collector's whole walk (about half an hour) to the tests" OFF)
if(ORVATH_LONG_WALKS)
  add_walkthrough(walkthrough_all walkthrough-all.txt 1 "${walkthrough_end}|complete 105%")
endif()
