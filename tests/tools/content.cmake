# The content rules over the game's data, and every localisation key the code asks for.
add_test(NAME content_check COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/check_content.py ${CMAKE_SOURCE_DIR}/assets)
add_test(NAME localization_keys_check
         COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/check_localization_keys.py ${CMAKE_SOURCE_DIR})
add_test(NAME content_check_catches_faults
         COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/tools/check_content_test.py ${CMAKE_SOURCE_DIR})
add_test(NAME localization_keys_check_catches_faults
         COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/tools/check_localization_keys_test.py ${CMAKE_SOURCE_DIR})
# The committed pictures are what the art generator writes, and it draws every name in use.
add_test(NAME art_generated_check
         COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/art/generate_art.py ${CMAKE_SOURCE_DIR}/assets --check)
