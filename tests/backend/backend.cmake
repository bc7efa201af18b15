# The backend's tests run its service on 127.0.0.1, port 0, in the test process and as its own process.
file(GLOB_RECURSE BACKEND_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/backend/*.cpp)
add_executable(backend_tests ${BACKEND_TEST_SOURCES})
target_link_libraries(backend_tests PRIVATE backend GTest::gtest GTest::gtest_main)
target_compile_definitions(backend_tests PRIVATE MARQUET_BACKEND_BINARY="$<TARGET_FILE:marquet_backend>")
add_dependencies(backend_tests marquet_backend)
gtest_discover_tests(backend_tests DISCOVERY_TIMEOUT 60)
