# The music and sound forges write the same bytes on every run, and the baked music and
# effects meet the mix goals (levels, melody balance, knocking footsteps, the real mix of
# a sword strike over the field music through SDL's disk driver).
foreach(tool modforge sfxforge)
  if(TARGET ${tool})
    add_test(NAME ${tool}_deterministic
      COMMAND sh -c "rm -rf $2-run1 $2-run2 && \"$1\" $2-run1 >/dev/null && \"$1\" $2-run2 >/dev/null && diff -r $2-run1 $2-run2"
              sh $<TARGET_FILE:${tool}> ${tool}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(${tool}_deterministic PROPERTIES LABELS unit)
    # Two whole runs of a forge under the sanitizers outlast the default limit on a busy machine.
    if(ORVATH_SANITIZE)
      set_tests_properties(${tool}_deterministic PROPERTIES TIMEOUT 900)
    endif()
  endif()
endforeach()
# The mix check renders minutes of music and effects; under the sanitizers it runs past the
# time limit, so only the plain suite runs it.
if(TARGET soundcheck AND NOT ORVATH_SANITIZE)
  add_test(NAME soundcheck_goals COMMAND soundcheck --check --mix ${ORVATH_BIN_DIR})
  set_tests_properties(soundcheck_goals PROPERTIES LABELS unit)
endif()
