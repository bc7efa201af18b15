# The contact sheet of the game's pictures, one screenshot per page (ArtSheetScene: 60 frames a
# page; each is taken mid-page). Every page must show many colours: the pictures, not placeholders.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET marquet AND Python3_Interpreter_FOUND)
  set(_art_pages walkers_1 walkers_2 walkers_3 walk_cycles battlers monsters_1 monsters_2 monsters_3
                 monster_poses items_1 items_2 store town_battle ui_kit)
  set(_art_index 0)
  foreach(page IN LISTS _art_pages)
    math(EXPR _art_frame "30 + 60 * ${_art_index}")
    add_test(NAME app.screenshot.art_sheet.${page}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.py $<TARGET_FILE:marquet>
                     ${CMAKE_CURRENT_BINARY_DIR}/screenshot-art-${page}.png 405 720 --frames ${_art_frame} --min-colors 64
                     -- --scene ArtSheet)
    set_tests_properties(app.screenshot.art_sheet.${page} PROPERTIES TIMEOUT 180)
    math(EXPR _art_index "${_art_index} + 1")
  endforeach()
endif()
