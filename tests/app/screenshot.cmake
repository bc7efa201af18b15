# The game binary run headless: it must write a screenshot of the design frame scaled to the
# default 405 x 720 window, and the frame must show something (and, for the UI gallery, the
# colours its scene fixes at known pixels).
find_package(Python3 COMPONENTS Interpreter)
if(TARGET marquet AND Python3_Interpreter_FOUND)
  set(_shot_check ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.py)
  add_test(NAME app.screenshot.demo
           COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet> ${CMAKE_CURRENT_BINARY_DIR}/screenshot-demo.png
                   405 720 --min-colors 16 -- --scene Demo)
  set_tests_properties(app.screenshot.demo PROPERTIES TIMEOUT 180)
  # The switch demo goes through the main scene: scene A shown, then covered by the white fade
  # on its way to scene B (frames as SwitchDemoScenes lays them out at a fixed 1/60 s).
  add_test(NAME app.screenshot.start_shown
           COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet> ${CMAKE_CURRENT_BINARY_DIR}/screenshot-start.png
                   405 720 --frames 30 --min-colors 4 --brightness 0,0.5 -- --scene SwitchDemoA)
  add_test(NAME app.screenshot.start_mid_fade
           COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet> ${CMAKE_CURRENT_BINARY_DIR}/screenshot-fade.png
                   405 720 --frames 77 --min-colors 4 --brightness 0.55,0.85 -- --scene SwitchDemoA)
  add_test(NAME app.screenshot.start_covered
           COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet> ${CMAKE_CURRENT_BINARY_DIR}/screenshot-covered.png
                   405 720 --frames 92 --min-colors 1 --brightness 0.95,1 -- --scene SwitchDemoA)
  set_tests_properties(app.screenshot.start_shown app.screenshot.start_mid_fade app.screenshot.start_covered
                       PROPERTIES TIMEOUT 180)
endif()
if(TARGET marquet AND Python3_Interpreter_FOUND)
  # The gallery's swatch row (see app/UiGalleryScene.h) and its camera background at a corner.
  add_test(NAME app.screenshot.ui_gallery
           COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet> ${CMAKE_CURRENT_BINARY_DIR}/screenshot-ui-gallery.png
                   405 720 --min-colors 32
                   --pixel 51,697,FF0000,8 --pixel 152,697,00FF00,8 --pixel 253,697,0000FF,8 --pixel 354,697,808080,8
                   --pixel 2,2,263238,4
                   -- --scene UiGallery)
  set_tests_properties(app.screenshot.ui_gallery PROPERTIES TIMEOUT 180)
endif()
if(TARGET marquet AND Python3_Interpreter_FOUND)
  # The UI kit's gallery half a second in, in both languages (a fresh save takes the device's):
  # the dim at 60 % darkens the warm background (D6BE96) at the top corner to 685640, the panel's cream
  # shows at the centre-left of the message area, and the green action button at its place.
  foreach(lang ja en)
    if(lang STREQUAL "ja")
      set(_locale ja_JP.UTF-8)
    else()
      set(_locale en_US.UTF-8)
    endif()
    add_test(NAME app.screenshot.kit_gallery_${lang}
             COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet> ${CMAKE_CURRENT_BINARY_DIR}/screenshot-kit-gallery-${lang}.png
                     405 720 --min-colors 32
                     --pixel 2,2,685640,8 --pixel 60,270,FFF3D9,10 --pixel 330,462,6AB04C,16
                     -- --scene KitGallery)
    set_tests_properties(app.screenshot.kit_gallery_${lang} PROPERTIES TIMEOUT 180
                         ENVIRONMENT "LC_ALL=${_locale};LANG=${_locale}")
  endforeach()
endif()
