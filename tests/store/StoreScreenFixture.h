#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/UiKitTemplates.h"
#include "store/StoreFixture.h"

namespace store_testing {

// The store world with a screen to tap on: a main camera, a camera canvas as the scene's first
// root, the UI kit's templates and the audio stack.
class StoreScreenFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // A stand-in file for each of the game's sound effects, so the effects reach the back end.
        const std::filesystem::path se = rt->dataDir() / "content" / "Audios" / "Se";
        std::filesystem::create_directories(se);
        for (const auto& clip : std::filesystem::directory_iterator(std::filesystem::path(MARQUET_SOURCE_ASSETS) / "Audios/Se"))
            std::ofstream(se / clip.path().filename()) << "RIFF";
        Korvane::Scripts::UI::UiKitTemplates::Register();
        Korvane::Scripts::Scenes::Common::ImageCharacter::RegisterTemplate();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
        cameraGo->SetTag(engine::Camera::MainCameraTag);
        cameraGo->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraGo->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(640);  // the store's world: one unit per design pixel
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        Korvane::Scripts::Scenes::Common::Audio::MarquetAudioManager::Create()->SetSeMasterVolume(1);
    }

    // Where a UI part, or a world object seen by the main camera, is on the screen.
    engine::Vector2 ScreenOf(const engine::Component* c) {
        engine::Canvas::ForceUpdateCanvases();
        if (auto* on = engine::Canvas::FindFor(c->gameObject()))
            return on->rootCanvas()->WorldToScreenPoint(c->transform()->position());
        const auto p = engine::Camera::main()->WorldToScreenPoint(c->transform()->position());
        return {p.x, p.y};
    }
    // Down in one frame, up (and the click) in the next; then a few frames for what follows.
    void TapAt(engine::Vector2 at, int after = 1) {
        engine::EventSystem::Current().InjectPointer(at, true);
        Step();
        engine::EventSystem::Current().InjectPointer(at, false);
        Step(after);
    }
    void Tap(const engine::Component* c, int after = 12) { TapAt(ScreenOf(c), after); }

    // Effects played since the last call, as "clip@volume".
    std::vector<std::string> Effects() {
        auto& audio = dynamic_cast<engine::RecordingAudioBackend&>(engine().Service<engine::IAudioBackend>());
        std::vector<std::string> out;
        for (const auto& e : audio.effects()) {
            char volume[16];
            std::snprintf(volume, sizeof volume, "%.2f", e.volume);
            out.push_back(e.clip + "@" + volume);
        }
        audio.Clear();
        return out;
    }
    template <class T>
    std::vector<T*> All() {
        return engine().scenes().template FindObjectsByType<T>();
    }
    template <class T>
    T* Find() {
        return engine().scenes().template FindFirstObjectByType<T>();
    }
    // The dialog on screen, once it has opened.
    Korvane::Scripts::UI::MessageWindow* Dialog() {
        auto* dialog = Find<Korvane::Scripts::UI::MessageWindow>();
        if (dialog) Step(10);
        return dialog;
    }

    engine::Canvas* canvas = nullptr;
};

} // namespace store_testing
