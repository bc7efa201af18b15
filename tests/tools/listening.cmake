# The listening check decodes the game's clips with the SDL front end's mixer.
if(TARGET tools_tests)
  target_link_libraries(tools_tests PRIVATE engine_sdl)
endif()

# The committed clips are what the generator makes.
add_test(NAME sounds_match_generator
         COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/generate_sounds.py --check ${CMAKE_SOURCE_DIR}/assets/Audios)
set_tests_properties(sounds_match_generator PROPERTIES TIMEOUT 900)
add_test(NAME sounds_check_catches_faults
         COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/tools/generate_sounds_test.py ${CMAKE_SOURCE_DIR})
