/*
 * Boots the shell on a test runtime, can relaunch it on the data it saved, and drives it with
 * injected pointer and text events. SetUp and Relaunch both go through Boot, so a test arranges
 * the save first and then calls Start. Start, Press and Release step no frame themselves; Tap,
 * Type and StepUntilShown do.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "collecting/CollectingSceneManager.h"
#include "data/save/Save.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/AppEntryPoint.h"
#include "foundation/FadeScreen.h"
#include "foundation/FoundationScenes.h"
#include "foundation/SaveLanguageSettings.h"
#include "foundation/SceneLoader.h"
#include "foundation/gameclear/GameClearScene.h"
#include "foundation/playerselect/PlayerSelectScene.h"
#include "foundation/splash/SplashScene.h"
#include "foundation/ui/UiKitTemplates.h"
#include "harness/EngineFixture.h"
#include "menu/MenuSceneManager.h"
#include "menu/records/RecordWindow.h"
#include "store/StoreSceneManager.h"
#include "town/TownSceneManager.h"

namespace shell_test {

using Korvane::Scripts::Scenes::Main::SceneLoader;

// The app as main() sets it up, on the test's data folder: every scene and window template
// registered, the save loaded by the launch hook, the language following the save. Pointer
// helpers tap a component where the screen shows it.
class ShellFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot();
    }

    void Boot() {
        Korvane::Scripts::RegisterFoundationScenes();
        Korvane::Scripts::UI::UiKitTemplates::Register();
        Korvane::Scripts::Menu::Records::RecordWindow::RegisterTemplate();
        Korvane::Scripts::Scenes::Splash::SplashScene::Register();
        Korvane::Scripts::Scenes::PlayerSelect::PlayerSelectScene::Register();
        Korvane::Scripts::Scenes::GameClear::GameClearScene::Register();
        Korvane::Scripts::Scenes::Store::StoreSceneManager::RegisterScene();
        Korvane::Scripts::Scenes::Town::TownSceneManager::RegisterScene();
        Korvane::Scripts::Scenes::Collecting::CollectingSceneManager::RegisterScene();
        Korvane::Scripts::Scenes::Menu::MenuSceneManager::RegisterScene();
        engine().SetService<Korvane::Marquet::ILanguageSettings>(std::make_unique<Korvane::Marquet::SaveLanguageSettings>());
        // Last, so that the scenes, templates and language service are in place when the launch
        // hook runs. After Relaunch the copied folder is in place too, and the hook loads that
        // save.
        Korvane::Scripts::Scenes::AppEntryPoint::Entry();
    }

    // Ends this run and starts a new one on a copy of its data folder, as a second launch.
    void Relaunch() {
        namespace fs = std::filesystem;
        // The process id keeps test processes running side by side out of each other's copy. An id
        // can come round again, so a leftover folder is removed first; the copy below has no
        // overwrite option and would fail on files already there.
        const fs::path keep = fs::temp_directory_path() / ("marquet-relaunch-" + std::to_string(::getpid()));
        fs::remove_all(keep);
        fs::copy(rt->dataDir(), keep, fs::copy_options::recursive);
        // Destroyed before the new one is made: a plain assignment would build the second runtime
        // while the first still lives. Pointers into the old scenes must not be used from here on.
        rt.reset();
        rt = std::make_unique<engine::testing::TestRuntime>();
        fs::copy(keep, rt->dataDir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove_all(keep);
        Boot();
    }

    // Only begins the load; the scene is there once frames have been stepped.
    void Start(const std::string& scene = "SplashScene") { engine().scenes().LoadSceneAsync(scene); }

    std::string CurrentScene() {
        auto* manager = SceneLoader::CurrentSceneManager();
        return manager ? manager->GetSceneName() : "";
    }
    // Steps until `scene` is shown and its switch has ended.
    bool StepUntilShown(const std::string& scene, int maxFrames = 600) {
        return rt->StepUntil([&] { return CurrentScene() == scene && !SceneLoader::IsSwitching(); }, maxFrames);
    }

    template <class T>
    T* Find() {
        return engine().scenes().FindFirstObjectByType<T>();
    }

    // Canvases are updated first, so a layout changed since the last frame gives its new position.
    // The component must sit under a canvas.
    engine::Vector2 ScreenOf(const engine::Component* c) {
        engine::Canvas::ForceUpdateCanvases();
        engine::Canvas* on = engine::Canvas::FindFor(c->gameObject());
        return on->rootCanvas()->WorldToScreenPoint(c->transform()->position());
    }
    void Press(const engine::Component* c) { engine::EventSystem::Current().InjectPointer(ScreenOf(c), true); }
    void Release(const engine::Component* c) { engine::EventSystem::Current().InjectPointer(ScreenOf(c), false); }
    // Down in one frame, up (and the click) in the next.
    void Tap(const engine::Component* c) {
        // Taken once, so the release lands where the press did even if the press moved or
        // destroyed the component.
        const engine::Vector2 at = ScreenOf(c);
        engine::EventSystem::Current().InjectPointer(at, true);
        Step();
        engine::EventSystem::Current().InjectPointer(at, false);
        Step();
    }
    void Type(const std::string& text) {
        engine::EventSystem::Current().SubmitText(text);
        Step();
    }

    // True as soon as the fade image is active, whatever its alpha, so it does not mean the screen
    // is fully covered.
    bool FadeCovers() {
        auto* screen = Korvane::Scripts::Scenes::Main::FadeScreen::Instance();
        engine::Image* image = screen ? screen->fadeImage() : nullptr;
        return image && image->gameObject()->activeInHierarchy();
    }

    // The cast is to a reference, so another backend throws std::bad_cast instead of giving null.
    engine::RecordingAudioBackend& audio() {
        return dynamic_cast<engine::RecordingAudioBackend&>(engine().Service<engine::IAudioBackend>());
    }
};

} // namespace shell_test
