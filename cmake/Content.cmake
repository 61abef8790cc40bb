# Hand-made content under content/ is copied beside the program with the same
# relative paths; generated content is added by the tools through orvath_bake().
file(GLOB_RECURSE ORVATH_CONTENT_FILES CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/content/*)
set(ORVATH_CONTENT_OUTPUTS)
foreach(rel IN LISTS ORVATH_CONTENT_FILES)
  set(out ${ORVATH_BIN_DIR}/${rel})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/content/${rel} ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/content/${rel} VERBATIM)
  list(APPEND ORVATH_CONTENT_OUTPUTS ${out})
endforeach()
add_custom_target(content ALL DEPENDS ${ORVATH_CONTENT_OUTPUTS})
add_dependencies(orvath content)

# orvath_bake(NAME TOOL <target> ARGS <args...>)
# Runs a content tool after it is built; its outputs go into ORVATH_BIN_DIR.
# The stamp makes the step re-run only when the tool itself changed.
function(orvath_bake name)
  cmake_parse_arguments(B "" "TOOL" "ARGS;DEPENDS" ${ARGN})
  set(stamp ${CMAKE_BINARY_DIR}/bake/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND $<TARGET_FILE:${B_TOOL}> ${B_ARGS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${B_TOOL} ${B_DEPENDS}
    WORKING_DIRECTORY ${ORVATH_BIN_DIR}
    COMMENT "Baking ${name}" VERBATIM)
  add_custom_target(bake_${name} ALL DEPENDS ${stamp})
  add_dependencies(orvath bake_${name})
endfunction()
