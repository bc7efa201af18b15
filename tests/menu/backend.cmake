# The data-transfer window's tests run the game's own backend in the test process, on a loopback port.
if(TARGET menu_tests)
  target_link_libraries(menu_tests PRIVATE backend)
endif()
