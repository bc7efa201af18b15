# The audio manager's bad-file cases play through the SDL front end's mixer.
if(TARGET foundation_tests)
  target_link_libraries(foundation_tests PRIVATE engine_sdl)
endif()
