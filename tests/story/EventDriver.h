#pragma once

#include <string>

#include "engine/core/Component.h"
#include "story/EventScreen.h"
#include "story/player/TalkEventPlayer.h"
#include "story/stage/SelectionScreen.h"
#include "story/stage/TextInputWindow.h"

namespace story_test {

// Plays the running talk event like a player for one frame's decision: taps the waiting window,
// takes answer `answer` of a choice, types `word` into an input. `tap` taps a component (down in
// one frame, up in the next); `step` steps frames. Returns false when there was nothing to do.
template <class Tap, class StepFrames>
bool DriveEventOnce(Tap&& tap, StepFrames&& step, int answer = 0, const std::string& word = "") {
    using Korvane::Scripts::Scenes::Common::Event::EventScreen;
    using Korvane::Scripts::Scenes::Common::Event::SelectionScreen;
    using Korvane::Vellicor::TextInputWindow;
    EventScreen* screen = EventScreen::Instance();
    if (!screen || !screen->talkEventPlayer()) return false;
    auto* player = screen->talkEventPlayer();
    if (auto* selection = player->gameObject()->GetComponentInChildren<SelectionScreen>()) {
        const auto& buttons = selection->Buttons();
        if (!buttons.empty() && buttons.back() && buttons.back()->transform()->localScale().x >= 0.999f) {
            const int pick = answer < static_cast<int>(buttons.size()) ? answer : 0;
            tap(buttons[pick].get());
            step(40);
            return true;
        }
    } else if (auto* input = player->gameObject()->GetComponentInChildren<TextInputWindow>()) {
        step(10);
        input->inputField()->SetText(word);
        tap(input->decideButton());
        step(10);
        return true;
    } else if (auto* window = player->TalkWindow(); window && window->IsOpened() && window->IsWaitToClick()) {
        tap(window->clickArea());
        return true;
    }
    return false;
}

} // namespace story_test
