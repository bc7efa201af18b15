# The render benchmark draws through the SDL front end, so marquet_bench needs it too. The bench
# folder is added after the tests, hence the deferred call.
function(_marquet_link_render_bench)
  if(TARGET marquet_bench AND TARGET engine_sdl)
    target_link_libraries(marquet_bench PRIVATE engine_sdl)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _marquet_link_render_bench)
