# The store floor at a fixed 1/60 s from a fixed seed, in both languages: walkers on the street
# and at the tables with a balloon, coins lying and pick-ups in flight; a fever's rush; the Baron
# buying at the first table.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET marquet AND Python3_Interpreter_FOUND)
  set(_shot_check ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.py)
  foreach(lang ja en)
    set(_shots
        "store_floor|store_rank3|1300"
        "store_floor_fever|store_fever|500"
        "store_floor_baron|store_baron|560")
    foreach(shot IN LISTS _shots)
      string(REPLACE "|" ";" _parts "${shot}")
      list(GET _parts 0 _name)
      list(GET _parts 1 _save)
      list(GET _parts 2 _frames)
      add_test(NAME app.screenshot.${_name}_${lang}
               COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet>
                       ${CMAKE_CURRENT_BINARY_DIR}/screenshot-${_name}-${lang}.png 405 720 --frames ${_frames}
                       --min-colors 32 --save ${CMAKE_CURRENT_LIST_DIR}/saves/${_save}_${lang}.json
                       -- --scene StoreScene --seed 7)
      set_tests_properties(app.screenshot.${_name}_${lang} PROPERTIES TIMEOUT 180)
    endforeach()
  endforeach()
endif()
