/*
 * Builds the scene the story tests share and offers ways to act on it as a player would. Set-up
 * registers the templates, makes camera, canvas and audio, picks Japanese and then creates the
 * event screen, through which the player and its window are reached. Input goes in as pointer
 * events at screen positions, and time passes only when frames are stepped, so the helpers that
 * tap or drive also move the scene forward.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/LocalizedString.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/UiKitTemplates.h"
#include "harness/EngineFixture.h"
#include "story/EventScreen.h"
#include "story/StoryTemplates.h"
#include "story/player/TalkEventPlayer.h"
#include "story/stage/SelectionScreen.h"
#include "story/stage/TextInputWindow.h"
#include "foundation/ui/CanvasMessageWindow.h"

namespace story_test {

using Korvane::Marquet::TalkEventPlayer;
using Korvane::Scripts::Scenes::Common::Event::EventScreen;
using Korvane::Scripts::Scenes::Common::Event::SelectionScreen;
using Korvane::Vellicor::TalkWindow;
using Korvane::Vellicor::TextInputWindow;

// A scene with a camera, a canvas, the audio stack on the recording back end and one event
// screen on it, in the language a test picks.
class StoryFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Both registrations come before the event screen is created from its template below.
        Korvane::Scripts::UI::UiKitTemplates::Register();
        Korvane::Scripts::Scenes::Common::Event::StoryTemplates::Register();
        engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
        cameraGo->SetTag(engine::Camera::MainCameraTag);
        cameraGo->transform()->SetPosition({0, 0, -10});
        camera = cameraGo->AddComponent<engine::Camera>();
        engine::GameObject* canvasGo = engine::GameObject::Create("Canvas");
        canvas = canvasGo->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        Korvane::Scripts::Scenes::Common::Audio::MarquetAudioManager::Create();
        // The language is chosen before the screen exists, so texts looked up while it is built
        // are already Japanese.
        SetEnglish(false);
        screen = Korvane::Scripts::Scenes::Common::Event::StoryTemplates::CreateEventScreen(canvas->transform());
        Step();
    }
    void TearDown() override {
        // The provider is static and outlives the fixture, so it is emptied here to keep one
        // test's language from reaching the next.
        Korvane::Scripts::LocalizedString::SetLanguageProvider({});
        EngineFixture::TearDown();
    }

    // Sets two sources that have to agree: the provider's index, 0 for Japanese and 1 for English,
    // and the engine's language name.
    void SetEnglish(bool english) {
        Korvane::Scripts::LocalizedString::SetLanguageProvider([english] { return english ? 1 : 0; });
        engine::L10n().SetCurrentLanguage(english ? "English" : "Japanese");
    }

    TalkEventPlayer* player() { return screen->talkEventPlayer(); }
    TalkWindow* window() { return player()->TalkWindow(); }

    engine::Vector2 ScreenOf(const engine::Component* c) {
        // Brings pending layout up to date first; otherwise the position could be that of an
        // earlier layout. The component must sit under a canvas.
        engine::Canvas::ForceUpdateCanvases();
        engine::Canvas* on = engine::Canvas::FindFor(c->gameObject());
        return on->rootCanvas()->WorldToScreenPoint(c->transform()->position());
    }
    void Tap(const engine::Component* c) {
        // The point is worked out once and used for both press and release, even if the component
        // moves in between. A tap costs two frames.
        const engine::Vector2 at = ScreenOf(c);
        engine::EventSystem::Current().InjectPointer(at, true);
        Step();
        engine::EventSystem::Current().InjectPointer(at, false);
        Step();
    }

    // Plays like a player: taps the waiting window, takes answer `answer` of each choice and types
    // `word` into each input. Gives up after `maxFrames`.
    template <class T>
    bool Drive(const engine::Task<T>& play, int answer = 0, const std::string& word = "", int maxFrames = 60 * 120) {
        // The limit counts passes: an idle pass takes one frame, while answering a choice takes
        // 42, two for the tap and 40 for the wait.
        for (int i = 0; i < maxFrames && !play.IsCompleted(); ++i) {
            // A choice or an input is looked for before the talk window, so a window waiting
            // behind one is not tapped.
            if (auto* selection = player()->gameObject()->GetComponentInChildren<SelectionScreen>()) {
                const auto& buttons = selection->Buttons();
                // The buttons pop in one after another, so the last at full size means that all
                // are out. Until then the pass just steps a frame.
                if (!buttons.empty() && buttons.back() && buttons.back()->transform()->localScale().x >= 0.999f) {
                    // An answer beyond the last button falls back to the first: 5 with three
                    // buttons picks 0.
                    const int pick = answer < static_cast<int>(buttons.size()) ? answer : 0;
                    Tap(buttons[pick].get());
                    Step(40);
                    continue;
                }
            } else if (auto* input = player()->gameObject()->GetComponentInChildren<TextInputWindow>()) {
                Step(10);
                input->inputField()->SetText(word);
                Tap(input->decideButton());
                Step(10);
                continue;
            } else if (window() && window()->IsOpened() && window()->IsWaitToClick()) {
                Tap(window()->clickArea());
                continue;
            }
            Step();
        }
        return play.IsCompleted();
    }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    EventScreen* screen = nullptr;
};

} // namespace story_test
