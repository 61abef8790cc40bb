# libFuzzer targets: tests/fuzz/fuzz_<name>.cpp, built with clang beside the gcc build
# and each run for a short, bounded time. A line "// fuzz-sources: a.cpp b.cpp" in the
# target names the project sources it needs, relative to the repository root.
# The sanitizer build runs the same sources under ASan already; the fuzzers belong to the plain one.
if(ORVATH_SANITIZE)
  return()
endif()
find_program(ORVATH_CLANGXX NAMES clang++ clang++-14)
if(NOT ORVATH_CLANGXX)
  message(WARNING "clang++ not found: fuzz targets are not built")
  return()
endif()

set(ORVATH_FUZZ_SECONDS 15 CACHE STRING "Seconds each fuzz target runs in the test suite")
# Any sanitizer report stops the run as a crash: a fuzz run with a report fails.
set(fuzz_flags -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
    -DGLM_FORCE_SILENT_WARNINGS -DGLM_ENABLE_EXPERIMENTAL
    -I${CMAKE_SOURCE_DIR}/engine -I${CMAKE_SOURCE_DIR}/game -I${CMAKE_SOURCE_DIR}/tools
    ${SDL2_CFLAGS} ${SDL2_IMAGE_CFLAGS} ${SDL2_MIXER_CFLAGS} ${TINYXML2_CFLAGS}
    ${MODPLUG_CFLAGS} ${EPOXY_CFLAGS} ${ZLIB_CFLAGS})
set(fuzz_libs ${SDL2_IMAGE_LDFLAGS} ${SDL2_MIXER_LDFLAGS} ${SDL2_LDFLAGS} ${TINYXML2_LDFLAGS}
    ${MODPLUG_LDFLAGS} ${EPOXY_LDFLAGS} ${ZLIB_LDFLAGS})

file(GLOB fuzz_targets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_*.cpp)
foreach(src IN LISTS fuzz_targets)
  get_filename_component(name ${src} NAME_WE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
  file(STRINGS ${src} listed REGEX "^// fuzz-sources:")
  string(REPLACE "// fuzz-sources:" "" listed "${listed}")
  separate_arguments(extra UNIX_COMMAND "${listed}")
  list(TRANSFORM extra PREPEND ${CMAKE_SOURCE_DIR}/)
  set(exe ${CMAKE_BINARY_DIR}/fuzz/${name})
  add_custom_command(OUTPUT ${exe}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fuzz
    COMMAND ${ORVATH_CLANGXX} ${fuzz_flags} ${src} ${extra} -o ${exe} ${fuzz_libs}
    DEPENDS ${src} ${extra}
    COMMENT "Building fuzz target ${name}" VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${exe})
  set(corpus ${CMAKE_BINARY_DIR}/fuzz/corpus_${name})
  set(seeds ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
  set(seed_arg)
  if(EXISTS ${seeds})
    set(seed_arg ${seeds})
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
      ${exe} -max_total_time=${ORVATH_FUZZ_SECONDS} -rss_limit_mb=2048 -print_final_stats=1
      ${corpus} ${seed_arg})
  set_tests_properties(${name} PROPERTIES LABELS unit TIMEOUT 240
    FIXTURES_REQUIRED fuzz_corpus_${name})
  add_test(NAME ${name}_corpus COMMAND ${CMAKE_COMMAND} -E make_directory ${corpus})
  set_tests_properties(${name}_corpus PROPERTIES FIXTURES_SETUP fuzz_corpus_${name} LABELS unit)
endforeach()
