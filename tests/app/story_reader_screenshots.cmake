# The page reader ("StoryTextDemo") on a page with two pictures, and the log window after
# "story_1" ("TalkEventDemo"), in both languages.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET marquet AND Python3_Interpreter_FOUND)
  set(_shot_check ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.py)
  foreach(shot "ja;ja_JP;reader;StoryTextDemo;330" "en;en_US;reader;StoryTextDemo;330"
               "ja;ja_JP;log;TalkEventDemo;2000" "en;en_US;log;TalkEventDemo;2000")
    list(GET shot 0 lang)
    list(GET shot 1 locale)
    list(GET shot 2 what)
    list(GET shot 3 scene)
    list(GET shot 4 frames)
    add_test(NAME app.screenshot.story_${what}_${lang}
             COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet>
                     ${CMAKE_CURRENT_BINARY_DIR}/screenshot-story-${what}-${lang}.png
                     405 720 --frames ${frames} --min-colors 32 -- --scene ${scene})
    set_tests_properties(app.screenshot.story_${what}_${lang} PROPERTIES TIMEOUT 240
                         ENVIRONMENT "LC_ALL=${locale}.UTF-8;LANG=${locale}.UTF-8")
  endforeach()
endif()
