# The store from prepared saves, in both languages: rank 3 with four tables set out and the
# fever gauge at 60 % (the gauge's green fill at its place), and with a fever running (its
# time gauge's fill). Both skip every prompt, so the tab bar is up.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET marquet AND Python3_Interpreter_FOUND)
  set(_shot_check ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.py)
  foreach(lang ja en)
    foreach(kind rank3 fever)
      add_test(NAME app.screenshot.store_${kind}_${lang}
               COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet>
                       ${CMAKE_CURRENT_BINARY_DIR}/screenshot-store-${kind}-${lang}.png 405 720 --frames 120
                       --min-colors 48 --save ${CMAKE_CURRENT_LIST_DIR}/saves/store_${kind}_${lang}.json
                       --pixel 130,672,7DC1EC,40 -- --scene StoreScene)
      set_tests_properties(app.screenshot.store_${kind}_${lang} PROPERTIES TIMEOUT 180)
    endforeach()
  endforeach()
endif()
