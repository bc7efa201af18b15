# The online services' tests run the game's own backend in the test process, on a loopback port.
if(TARGET services_tests)
  target_link_libraries(services_tests PRIVATE backend)
endif()
