#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/UiKitTemplates.h"
#include "harness/EngineFixture.h"

namespace uikit_test {

using Korvane::Scripts::UI::CustomButton;

// A screen for the kit: a main camera, a camera canvas, the kit's templates, the audio stack on
// the recording back end, and pointer helpers that tap what a test names at its screen position.
// The content is a copy of the game's, plus a stand-in file for each window sound so the effects
// reach the back end; the effect setting is 0.5.
class UiKitFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseContentWithWindowSounds();
        Korvane::Scripts::UI::UiKitTemplates::Register();

        engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
        cameraGo->SetTag(engine::Camera::MainCameraTag);
        cameraGo->transform()->SetPosition({0, 0, -10});
        camera = cameraGo->AddComponent<engine::Camera>();

        engine::GameObject* canvasGo = engine::GameObject::Create("Canvas");
        canvas = canvasGo->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);

        Korvane::Scripts::Scenes::Common::Audio::MarquetAudioManager::Create()->SetSeMasterVolume(0.5f);
        Step();
        audio().Clear();
    }

    engine::RecordingAudioBackend& audio() {
        return dynamic_cast<engine::RecordingAudioBackend&>(engine().Service<engine::IAudioBackend>());
    }
    // The effects played since the last Clear, as "clip@volume".
    std::vector<std::string> Effects() {
        std::vector<std::string> out;
        for (const auto& e : audio().effects()) {
            char volume[16];
            std::snprintf(volume, sizeof volume, "%.2f", e.volume);
            out.push_back(e.clip + "@" + volume);
        }
        return out;
    }

    CustomButton* MakeButton(engine::Vector2 position, engine::Vector2 size = {200, 100},
                             engine::Transform* parent = nullptr, engine::Vector3 scale = {1, 1, 1}) {
        auto* rt = engine::GameObject::Create("Button", parent ? parent : canvas->transform())
                       ->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetLocalScale(scale);
        rt->SetAnchoredPosition(position);
        rt->gameObject()->AddComponent<engine::Image>();
        return rt->gameObject()->AddComponent<CustomButton>();
    }

    // The screen point of a component's object centre, through the canvas it is drawn on.
    engine::Vector2 ScreenOf(const engine::Component* c) {
        engine::Canvas::ForceUpdateCanvases();
        engine::Canvas* on = engine::Canvas::FindFor(c->gameObject());
        return on->rootCanvas()->WorldToScreenPoint(c->transform()->position());
    }
    void Press(engine::Vector2 at) { engine::EventSystem::Current().InjectPointer(at, true); }
    void Release(engine::Vector2 at) { engine::EventSystem::Current().InjectPointer(at, false); }
    // Down in one frame, up (and the click) in the next.
    void Tap(const engine::Component* c, double dt = 1.0 / 60.0) {
        const engine::Vector2 at = ScreenOf(c);
        Press(at);
        Step(1, dt);
        Release(at);
        Step(1, dt);
    }
    // Down, held for `seconds` of frames, then up.
    void Hold(const engine::Component* c, double seconds) {
        const engine::Vector2 at = ScreenOf(c);
        Press(at);
        Step();
        const int frames = static_cast<int>(seconds * 60 + 0.5) - 1;
        if (frames > 0) Step(frames);
        Release(at);
        Step();
    }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;

private:
    void UseContentWithWindowSounds() {
        namespace fs = std::filesystem;
        const fs::path source = engine::Assets().Root();
        const fs::path root = rt->dataDir() / "content";
        fs::create_directories(root / "Audios" / "Se");
        for (const auto& entry : fs::directory_iterator(source)) {
            if (entry.path().filename() != "Audios")
                fs::copy(entry.path(), root / entry.path().filename(), fs::copy_options::recursive);
        }
        for (const char* clip : {"org_se_ok.wav", "org_se_cancel.wav", "org_se_tab.wav"}) std::ofstream(root / "Audios" / "Se" / clip) << "RIFF";
        engine::Assets().SetRoot(root);
    }
};

} // namespace uikit_test
