# Plays a walkthrough with the real game and checks where its story ended, since a walk whose
# steps all pass may still have left the hero dead on the way.
#   cmake -DORVATH=... -DWALK=... -DDIFFICULTY=... -DSAVES=... -DEXPECT="LINE|LINE..." -P RunWalk.cmake
# Each EXPECT entry is a line the report must hold.
file(MAKE_DIRECTORY ${SAVES})
set(report ${SAVES}/report.txt)
file(REMOVE ${report})
execute_process(COMMAND ${ORVATH} --walk ${WALK} --difficulty ${DIFFICULTY} --fast --save-dir ${SAVES}
  --report ${report} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the walk stopped with status ${status}")
endif()
if(NOT EXISTS ${report})
  message(FATAL_ERROR "the walk wrote no report")
endif()
file(STRINGS ${report} lines)
string(REPLACE "|" ";" expected "${EXPECT}")
foreach(line IN LISTS expected)
  list(FIND lines "${line}" at)
  if(at EQUAL -1)
    list(JOIN lines "\n" text)
    message(FATAL_ERROR "the report lacks \"${line}\":\n${text}")
  endif()
endforeach()
