# The loopback server in the HTTP tests comes from the distribution's cpp-httplib (header + library).
if(TARGET engine_net_tests)
  if(NOT TARGET PkgConfig::CPP_HTTPLIB)
    pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  endif()
  target_link_libraries(engine_net_tests PRIVATE PkgConfig::CPP_HTTPLIB)
endif()
