# The music callback runs on SDL's audio thread: the audio tests run once more built
# with ThreadSanitizer, so a race between it and the main thread fails the suite.
if(ORVATH_SANITIZE OR NOT ENGINE_SOURCES)
  return()
endif()
set(tsan_flags -fsanitize=thread -O1 -g)
add_library(engine_tsan STATIC EXCLUDE_FROM_ALL ${ENGINE_SOURCES})
target_include_directories(engine_tsan PUBLIC ${CMAKE_SOURCE_DIR}/engine)
target_compile_definitions(engine_tsan PUBLIC GLM_FORCE_SILENT_WARNINGS GLM_ENABLE_EXPERIMENTAL)
target_compile_options(engine_tsan PUBLIC ${tsan_flags})
target_link_options(engine_tsan PUBLIC -fsanitize=thread)
target_link_libraries(engine_tsan PUBLIC
  PkgConfig::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::SDL2_MIXER
  PkgConfig::TINYXML2 PkgConfig::MODPLUG PkgConfig::EPOXY glm::glm)

add_executable(audio_tsan_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/unit/MusicPlayerTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/unit/MusicOutputTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/unit/SoundSystemTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/AudioFixture.cpp
  ${CMAKE_SOURCE_DIR}/tools/wavwriter/WavWriter.cpp
  ${CMAKE_SOURCE_DIR}/tools/modforge/ItWriter.cpp)
set_target_properties(audio_tsan_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_include_directories(audio_tsan_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/tools/wavwriter ${CMAKE_SOURCE_DIR}/tools/modforge)
target_link_libraries(audio_tsan_tests PRIVATE engine_tsan GTest::gtest GTest::gtest_main)
gtest_discover_tests(audio_tsan_tests
  DISCOVERY_MODE PRE_TEST
  TEST_PREFIX "tsan."
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
  # The sound server's client library is not built for the race checker, which cannot see
  # its locks; what it does inside is its own.
  PROPERTIES LABELS unit ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1:ignore_noninstrumented_modules=1")
