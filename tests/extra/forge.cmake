# The forge must write the same bytes on every run: two runs into fresh folders compare equal.
if(TARGET forge)
  add_test(NAME forge_deterministic
    COMMAND sh -c "rm -rf run1 run2 && \"$1\" --out run1 >/dev/null && \"$1\" --out run2 >/dev/null && diff -r run1 run2"
            sh $<TARGET_FILE:forge>
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set_tests_properties(forge_deterministic PROPERTIES LABELS unit)
endif()
