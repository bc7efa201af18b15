# The menu tab and each of its windows as the player sees them, in both languages (a first game
# takes the device's): "MenuShot.<Window>" opens the window a few frames in. The banner is
# caught mid-slide; the panels' cream is checked at a point each window covers.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET marquet AND Python3_Interpreter_FOUND)
  set(_shot_check ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.py)
  foreach(lang ja en)
    if(lang STREQUAL "ja")
      set(_locale ja_JP.UTF-8)
    else()
      set(_locale en_US.UTF-8)
    endif()
    foreach(shot "Menu|40" "Achievements|40" "Book|40" "HowToPlay|40" "NewGamePlus|40" "Config|40" "Language|40"
                 "Credits|40" "Licences|40" "Support|40" "Transfer|40" "Records|40" "BonusChance|40" "Banner|26")
      string(REPLACE "|" ";" _parts "${shot}")
      list(GET _parts 0 _name)
      list(GET _parts 1 _frames)
      if(_name STREQUAL "Menu")
        set(_scene MenuShot)
      else()
        set(_scene MenuShot.${_name})
      endif()
      add_test(NAME app.screenshot.menu_${_name}_${lang}
               COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet>
                       ${CMAKE_CURRENT_BINARY_DIR}/screenshot-menu-${_name}-${lang}.png 405 720 --frames ${_frames}
                       --min-colors 16 -- --scene ${_scene})
      set_tests_properties(app.screenshot.menu_${_name}_${lang} PROPERTIES TIMEOUT 180
                           ENVIRONMENT "LC_ALL=${_locale};LANG=${_locale}")
    endforeach()
  endforeach()
endif()
