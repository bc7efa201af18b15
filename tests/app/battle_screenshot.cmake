# "BattleDemo" mid-fight: three soldiers against the first monster of the forest, shots in the
# air, the guard button live; in both languages (the button captions differ).
find_package(Python3 COMPONENTS Interpreter)
if(TARGET marquet AND Python3_Interpreter_FOUND)
  set(_shot_check ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.py)
  foreach(shot "ja;ja_JP" "en;en_US")
    list(GET shot 0 lang)
    list(GET shot 1 locale)
    add_test(NAME app.screenshot.battle_mid_fight_${lang}
             COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet>
                     ${CMAKE_CURRENT_BINARY_DIR}/screenshot-battle-${lang}.png
                     405 720 --frames 150 --min-colors 48 --brightness 0.25,0.8 -- --scene BattleDemo)
    set_tests_properties(app.screenshot.battle_mid_fight_${lang} PROPERTIES TIMEOUT 180
                         ENVIRONMENT "LC_ALL=${locale}.UTF-8;LANG=${locale}.UTF-8")
  endforeach()
endif()
