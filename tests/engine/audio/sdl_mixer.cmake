# The SDL_mixer back end's tests live with the other audio tests but need the SDL front end.
if(TARGET engine_audio_tests)
  target_link_libraries(engine_audio_tests PRIVATE engine_sdl)
endif()
