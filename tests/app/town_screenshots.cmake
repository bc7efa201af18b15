# "TownDemo" plays the town by taps at fixed frames: the map, the shop screen, the product list
# with the detail window, the making window running and with its result, and the recipe list,
# then the receive window of products drawn by points, in both languages (see
# app/TownDemoScene.h for the frames); one seed, so the drawn products are the same each run.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET marquet AND Python3_Interpreter_FOUND)
  set(_shot_check ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.py)
  foreach(lang "ja;ja_JP" "en;en_US")
    list(GET lang 0 code)
    list(GET lang 1 locale)
    foreach(shot "town;50" "shop;110" "detail;220" "making;300" "result;420" "recipes;500" "receive;580")
      list(GET shot 0 what)
      list(GET shot 1 frames)
      add_test(NAME app.screenshot.town_${what}_${code}
               COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet>
                       ${CMAKE_CURRENT_BINARY_DIR}/screenshot-town-${what}-${code}.png
                       405 720 --frames ${frames} --min-colors 32 -- --scene TownDemo --seed 2)
      set_tests_properties(app.screenshot.town_${what}_${code} PROPERTIES TIMEOUT 180
                           ENVIRONMENT "LC_ALL=${locale}.UTF-8;LANG=${locale}.UTF-8")
    endforeach()
  endforeach()
endif()
