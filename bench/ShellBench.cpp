#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "collecting/CollectingSceneManager.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/AppEntryPoint.h"
#include "foundation/FoundationScenes.h"
#include "foundation/SaveLanguageSettings.h"
#include "foundation/SceneLoader.h"
#include "foundation/playerselect/PlayerSelectScene.h"
#include "foundation/playerselect/PlayerSelectWindow.h"
#include "foundation/splash/SplashScene.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "foundation/ui/UiKitTemplates.h"
#include "harness/EngineFixture.h"
#include "menu/MenuSceneManager.h"
#include "store/StoreSceneManager.h"
#include "story/TutorialPlayer.h"
#include "town/TownSceneManager.h"

namespace {

using Korvane::Scripts::Scenes::Main::SceneLoader;
using Korvane::Scripts::Scenes::Main::SceneTabBar;
using Korvane::Scripts::Scenes::PlayerSelect::PlayerSelectWindow;
using Clock = std::chrono::steady_clock;

// The shell's scenes over a fresh save, as the app registers them.
struct Shell {
    engine::testing::TestRuntime rt;
    Shell() {
        Korvane::Scripts::RegisterFoundationScenes();
        Korvane::Scripts::UI::UiKitTemplates::Register();
        Korvane::Scripts::Scenes::Splash::SplashScene::Register();
        Korvane::Scripts::Scenes::PlayerSelect::PlayerSelectScene::Register();
        Korvane::Scripts::Scenes::Store::StoreSceneManager::RegisterScene();
        Korvane::Scripts::Scenes::Town::TownSceneManager::RegisterScene();
        Korvane::Scripts::Scenes::Collecting::CollectingSceneManager::RegisterScene();
        Korvane::Scripts::Scenes::Menu::MenuSceneManager::RegisterScene();
        rt.engine().SetService<Korvane::Marquet::ILanguageSettings>(
            std::make_unique<Korvane::Marquet::SaveLanguageSettings>());
        Korvane::Scripts::Scenes::AppEntryPoint::Entry();
    }
    void Show(const std::string& scene) {
        rt.engine().scenes().LoadSceneAsync(scene);
        rt.StepUntil([&] {
            auto* m = SceneLoader::CurrentSceneManager();
            return m && m->GetSceneName() == scene && !SceneLoader::IsSwitching();
        }, 600);
    }
    static engine::Vector2 ScreenOf(const engine::Component* c) {
        engine::Canvas::ForceUpdateCanvases();
        return engine::Canvas::FindFor(c->gameObject())->rootCanvas()->WorldToScreenPoint(c->transform()->position());
    }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A tab press between two stand-in scenes, frame by frame until the new scene is shown and has
// drawn its first frame. The tutorial is not finished, so the press writes no file. Reported:
// the slowest of the switch's frames.
void BM_TabSwitchSlowestFrame(benchmark::State& state) {
    Shell s;
    Korvane::Scripts::Scenes::Common::TutorialPlayer::SetPlayed(
        Korvane::Scripts::Scenes::Common::TutorialPlayer::TutorialKind::TapTownTab);
    s.Show("StoreScene");
    engine::DrawListBuilder builder;
    int frames = 0, switches = 0, switched = 0;
    for (auto _ : state) {
        SceneTabBar* bar = SceneTabBar::Instance();
        const bool toTown = SceneLoader::CurrentSceneManager()->GetSceneName() == "StoreScene";
        const engine::Vector2 at = Shell::ScreenOf(toTown ? bar->makingButton() : bar->storeButton());
        engine::EventSystem::Current().InjectPointer(at, true);
        double slowest = 0;
        for (int frame = 0; frame < 4; ++frame) {
            const auto start = Clock::now();
            s.rt.Step();
            engine::Canvas::ForceUpdateCanvases();
            benchmark::DoNotOptimize(builder.Build().commands.size());
            slowest = std::max(slowest, Seconds(Clock::now() - start));
            ++frames;
            if (frame == 0) engine::EventSystem::Current().InjectPointer(at, false);
        }
        ++switches;
        if ((SceneLoader::CurrentSceneManager()->GetSceneName() == "TownScene") == toTown) ++switched;
        state.SetIterationTime(slowest);
    }
    state.counters["frames_per_switch"] = static_cast<double>(frames) / switches;
    // 1 when every press reached its scene within the frames measured.
    state.counters["switched"] = static_cast<double>(switched) / switches;
}
BENCHMARK(BM_TabSwitchSlowestFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// One splash frame while start-up waits: update and draw list.
void BM_SplashFrame(benchmark::State& state) {
    Shell s;
    s.rt.engine().scenes().LoadSceneAsync("SplashScene");
    s.rt.Step(3);
    engine::DrawListBuilder builder;
    for (auto _ : state) {
        // The splash stays on its first second: the frames do not advance game time.
        s.rt.Step(1, 0);
        engine::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(builder.Build().commands.size());
    }
}
BENCHMARK(BM_SplashFrame)->Unit(benchmark::kMicrosecond);

// One player-select frame, update and draw list.
void BM_PlayerSelectFrame(benchmark::State& state) {
    Shell s;
    s.Show("PlayerSelectScene");
    engine::DrawListBuilder builder;
    for (auto _ : state) {
        s.rt.Step();
        engine::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(builder.Build().commands.size());
    }
}
BENCHMARK(BM_PlayerSelectFrame)->Unit(benchmark::kMicrosecond);

// A change of the name field through its check: one accepted, one refused and put back.
void BM_NameCheckPerChange(benchmark::State& state) {
    Shell s;
    s.Show("PlayerSelectScene");
    PlayerSelectWindow* window = engine::Engine::Current().scenes().FindFirstObjectByType<PlayerSelectWindow>();
    engine::InputField* field = window->inputField();
    int i = 0;
    for (auto _ : state) {
        field->SetText((i++ & 1) ? "あいうえおかきく" : "あいうえおかきくけ");
        benchmark::DoNotOptimize(window->currentName().size());
    }
}
BENCHMARK(BM_NameCheckPerChange)->Unit(benchmark::kMicrosecond);

} // namespace
