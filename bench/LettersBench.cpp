// The store's letter, adviser and interior windows: each to its first drawn frame, and the
// mailbox's reload, over the game's own content (32 letters, 24 interiors).
#include <benchmark/benchmark.h>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/UiKitTemplates.h"
#include "harness/EngineFixture.h"
#include "store/adviser/AdviserMenuWindow.h"
#include "store/adviser/AdviserTemplates.h"
#include "store/interiors/InteriorListWindow.h"
#include "store/interiors/InteriorTemplates.h"
#include "store/letters/LetterItemSelectWindow.h"
#include "store/letters/LetterListWindow.h"
#include "store/letters/LetterRecordListWindow.h"
#include "store/letters/LetterTemplates.h"
#include "store/letters/LetterWindow.h"
#include "story/TutorialPlayer.h"

namespace {

using namespace Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;

// A store-like screen: main camera, the templates, every letter posted and answered once, every
// product discovered and in stock.
struct Screen {
    // Declared before the builder, so the runtime exists before anything the constructor body
    // creates and is destroyed after the builder.
    engine::testing::TestRuntime rt;
    engine::DrawListBuilder builder;
    Screen() {
        auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->gameObject()->SetTag(engine::Camera::MainCameraTag);
        camera->SetOrthographicSize(640);
        Korvane::Scripts::UI::UiKitTemplates::Register();
        Korvane::Scripts::Scenes::Common::ImageCharacter::RegisterTemplate();
        LetterTemplates::Register();
        InteriorTemplates::Register();
        AdviserTemplates::Register();
        Korvane::Scripts::Scenes::Common::Audio::MarquetAudioManager::Create();
        // These three tutorials are marked as played before any window opens.
        for (auto kind : {TutorialPlayer::TutorialKind::Letter, TutorialPlayer::TutorialKind::Interior,
                          TutorialPlayer::TutorialKind::TutorialFinish})
            TutorialPlayer::SetPlayed(kind);
        // Sets just the posted flag; the cleared flag is left to the record list benchmark, which
        // sets it for itself.
        for (const auto& row : MD::Letter().GetAllData()) Save::Letters().SetPosted(row.Id(), true);
        for (const auto* item : MD::Item().GetShopItems()) {
            Save::Items().SetVisible(item->Id(), true);
            Save::Items().SetStock(item->Id(), 3);
        }
        // One frame runs here, so that the first-frame work of the objects made above falls
        // outside the timed loop.
        rt.Step();
    }
};

// Opens a window, steps one frame and builds its draw list; the window is taken down untimed.
template <class Open>
void FirstFrame(benchmark::State& state, Open open) {
    // One screen serves the whole run, which keeps template registration and the filling of the
    // save out of the figure. The open callback must return the window's own GameObject, since
    // that is what gets destroyed below.
    Screen screen;
    for (auto _ : state) {
        engine::GameObject* window = open();
        screen.rt.Step();
        // Passing on the command count gives the optimiser a result it cannot drop, so the build
        // of the draw list stays in the timed part.
        benchmark::DoNotOptimize(screen.builder.Build().commands.size());
        state.PauseTiming();
        engine::DestroyImmediate(window);
        // The extra frame runs while the clock is stopped, so work left over from the destroyed
        // window does not land in the next iteration's timed step.
        screen.rt.Step();
        state.ResumeTiming();
    }
}

void BM_LetterListWindowFirstFrame32Posted(benchmark::State& state) {
    // Create and Open both run inside the lambda, which FirstFrame calls with the clock running,
    // so the figure covers building the window as well as its first frame.
    FirstFrame(state, [] {
        auto* w = LetterListWindow::Create(nullptr);
        w->Open();
        return w->gameObject();
    });
}
BENCHMARK(BM_LetterListWindowFirstFrame32Posted)->Unit(benchmark::kMicrosecond);

void BM_LetterWindowFirstFrame(benchmark::State& state) {
    FirstFrame(state, [] {
        auto* w = LetterWindow::Create(nullptr);
        // The first row of the letter table is used each time, so iterations are comparable.
        w->Open(MD::Letter().GetAllData().front());
        return w->gameObject();
    });
}
BENCHMARK(BM_LetterWindowFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_LetterItemSelectWindowFirstFrame(benchmark::State& state) {
    FirstFrame(state, [] {
        auto* w = LetterItemSelectWindow::Create(nullptr);
        // The first shop item is one that Screen made visible with a stock of 3. The callback can
        // be empty because the benchmark makes no selection before the window is destroyed.
        w->Open(*MD::Item().GetShopItems().front(), [](const auto&) {});
        return w->gameObject();
    });
}
BENCHMARK(BM_LetterItemSelectWindowFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_LetterRecordListWindowFirstFrame32(benchmark::State& state) {
    FirstFrame(state, [] {
        static bool cleared = false;
        if (!cleared) {
            for (const auto& row : MD::Letter().GetAllData()) Save::Letters().SetCleared(row.Id(), true);
            cleared = true;
        }
        auto* w = LetterRecordListWindow::Create(nullptr);
        w->Open();
        return w->gameObject();
    });
}
BENCHMARK(BM_LetterRecordListWindowFirstFrame32)->Unit(benchmark::kMicrosecond);

void BM_AdviserMenuWindowFirstFrame(benchmark::State& state) {
    FirstFrame(state, [] {
        auto* w = AdviserMenuWindow::Create(nullptr);
        w->Open();
        return w->gameObject();
    });
}
BENCHMARK(BM_AdviserMenuWindowFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_InteriorListWindowFirstFrame(benchmark::State& state) {
    FirstFrame(state, [] {
        auto* w = InteriorListWindow::Create(nullptr);
        w->Open(Korvane::Scripts::MasterData::Types::InteriorCategory::WallPaper);
        return w->gameObject();
    });
}
BENCHMARK(BM_InteriorListWindowFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_LetterListReload32(benchmark::State& state) {
    Screen screen;
    auto* window = LetterListWindow::Create(nullptr);
    window->Open();
    screen.rt.Step();
    // No frame is stepped between reloads, so the figure is the Reload call alone and leaves out
    // anything put off to a later frame. The step above means the list has already been through a
    // frame before the first reload.
    for (auto _ : state) window->letterList()->Reload();
}
BENCHMARK(BM_LetterListReload32)->Unit(benchmark::kMicrosecond);

}  // namespace
