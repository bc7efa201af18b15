# "TalkEventDemo" plays "story_1" at fixed frames: a message with two standing pictures, the
# choices, and the word input, in both languages (the texts differ in length, so the frames do).
find_package(Python3 COMPONENTS Interpreter)
if(TARGET marquet AND Python3_Interpreter_FOUND)
  set(_shot_check ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.py)
  foreach(shot "ja;ja_JP;message;700" "ja;ja_JP;choices;830" "ja;ja_JP;input;1195"
               "en;en_US;message;820" "en;en_US;choices;1030" "en;en_US;input;1426")
    list(GET shot 0 lang)
    list(GET shot 1 locale)
    list(GET shot 2 what)
    list(GET shot 3 frames)
    add_test(NAME app.screenshot.talk_event_${what}_${lang}
             COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet>
                     ${CMAKE_CURRENT_BINARY_DIR}/screenshot-talk-event-${what}-${lang}.png
                     405 720 --frames ${frames} --min-colors 32 -- --scene TalkEventDemo)
    set_tests_properties(app.screenshot.talk_event_${what}_${lang} PROPERTIES TIMEOUT 180
                         ENVIRONMENT "LC_ALL=${locale}.UTF-8;LANG=${locale}.UTF-8")
  endforeach()
endif()
