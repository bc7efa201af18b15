# The start-up road as the player sees it, on a fresh data folder at a fixed 1/60 s, in both
# languages (a first game takes the device's): the splash loading (its cream at a corner), after
# its loaded effect, the white fade on its way to player select, player select itself (the two
# blue looks cards), a continued game's store with its tabs, and the game clear's night sky.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET marquet AND Python3_Interpreter_FOUND)
  set(_shot_check ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.py)
  foreach(lang ja en)
    if(lang STREQUAL "ja")
      set(_locale ja_JP.UTF-8)
    else()
      set(_locale en_US.UTF-8)
    endif()
    set(_shots
        "splash_loading|20|--min-colors 8 --pixel 4,4,FFF3D9,6"
        "splash_loaded|110|--min-colors 16 --pixel 4,4,FFF3D9,6"
        "splash_fade|126|--min-colors 4 --brightness 0.9,1"
        "player_select|240|--min-colors 16 --pixel 112,220,7DC1EC,24 --pixel 292,220,7DC1EC,24")
    foreach(shot IN LISTS _shots)
      string(REPLACE "|" ";" _parts "${shot}")
      list(GET _parts 0 _name)
      list(GET _parts 1 _frames)
      list(GET _parts 2 _checks)
      separate_arguments(_checks)
      add_test(NAME app.screenshot.${_name}_${lang}
               COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet>
                       ${CMAKE_CURRENT_BINARY_DIR}/screenshot-${_name}-${lang}.png 405 720 --frames ${_frames} ${_checks}
                       -- --scene SplashScene)
      set_tests_properties(app.screenshot.${_name}_${lang} PROPERTIES TIMEOUT 180
                           ENVIRONMENT "LC_ALL=${_locale};LANG=${_locale}")
    endforeach()
    # A continued game from a prepared save: straight to the store, four tabs along the bottom
    # (the town tab's blue plate at its place).
    add_test(NAME app.screenshot.store_four_tabs_${lang}
             COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet>
                     ${CMAKE_CURRENT_BINARY_DIR}/screenshot-store-four-tabs-${lang}.png 405 720 --frames 200
                     --min-colors 32 --save ${CMAKE_CURRENT_LIST_DIR}/saves/continued_${lang}.json
                     --pixel 130,672,7DC1EC,40 --pixel 320,700,7DC1EC,40 -- --scene SplashScene)
    set_tests_properties(app.screenshot.store_four_tabs_${lang} PROPERTIES TIMEOUT 180)
    add_test(NAME app.screenshot.game_clear_${lang}
             COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet>
                     ${CMAKE_CURRENT_BINARY_DIR}/screenshot-game-clear-${lang}.png 405 720 --min-colors 32
                     --pixel 4,40,4B3F7A,16 -- --scene GameClearScene)
    set_tests_properties(app.screenshot.game_clear_${lang} PROPERTIES TIMEOUT 180
                         ENVIRONMENT "LC_ALL=${_locale};LANG=${_locale}")
  endforeach()
endif()
