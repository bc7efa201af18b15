# The store's reward offer from a rank-3 save short of its next rank, in both languages: the
# "Bonus" button up over the street (its blue plate at both ends), then tapped, the bonus-chance
# window open over the dimmed store (the button dimmed behind it, the cream panel, the green
# accept button). Frames as app/StoreRewardOfferScene.h sets them.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET marquet AND Python3_Interpreter_FOUND)
  set(_shot_check ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.py)
  foreach(lang ja en)
    set(_shots
        "button|119|30,172,7FC4EC,12+115,188,7FC4EC,12"
        "window|160|30,172,445862,12+60,300,FFF6E0,10+140,470,6AB04C,16+270,490,6AB04C,16")
    foreach(shot IN LISTS _shots)
      string(REPLACE "|" ";" _parts "${shot}")
      list(GET _parts 0 _name)
      list(GET _parts 1 _frames)
      list(GET _parts 2 _pixels)
      string(REPLACE "+" ";--pixel;" _pixels "--pixel;${_pixels}")
      add_test(NAME app.screenshot.store_reward_${_name}_${lang}
               COMMAND ${Python3_EXECUTABLE} ${_shot_check} $<TARGET_FILE:marquet>
                       ${CMAKE_CURRENT_BINARY_DIR}/screenshot-store-reward-${_name}-${lang}.png 405 720
                       --frames ${_frames} --min-colors 48
                       --save ${CMAKE_CURRENT_LIST_DIR}/saves/store_reward_${lang}.json ${_pixels}
                       -- --scene StoreRewardOffer --seed 7)
      set_tests_properties(app.screenshot.store_reward_${_name}_${lang} PROPERTIES TIMEOUT 180)
    endforeach()
  endforeach()
endif()
