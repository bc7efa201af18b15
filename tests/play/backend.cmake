# The smoke run's transfer window talks to the game's own backend in the test process, on a loopback port.
if(TARGET play_tests)
  target_link_libraries(play_tests PRIVATE backend)
endif()
