// The menus on a late-game save: the rule pass of a check of every category, opening the
// achievement list, the book, the record and licence windows, a frame with the list scrolling
// under the sliding banner (update plus draw list), and the check of a downloaded payload.

#include <benchmark/benchmark.h>

#include <string>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ListScroller.h"
#include "foundation/SceneLoader.h"
#include "foundation/shell/ShellScenes.h"
#include "harness/EngineFixture.h"
#include "menu/AchievementClearQueue.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "menu/achievements/AchievementListWindow.h"
#include "menu/book/BookItemSelectWindow.h"
#include "menu/help/LicenseWindow.h"
#include "menu/records/RecordWindow.h"
#include "story/StoryTemplates.h"
#include "story/TutorialPlayer.h"

namespace {

using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;
using namespace Korvane::Scripts::Scenes;

// The menu scene over a save far into the game: every item found and sold, the counters high,
// no achievement cleared yet, so every rule is worked out.
struct LateGameMenu {
    engine::testing::TestRuntime rt;
    LateGameMenu() {
        shell_test::BootShell(rt.engine());
        Common::Event::StoryTemplates::Register();
        Common::TutorialPlayer::SetPlayed(Common::TutorialPlayer::TutorialKind::TutorialFinish);
        Common::TutorialPlayer::SetPlayed(Common::TutorialPlayer::TutorialKind::Achievement);
        Save::Store().SetRank(Common::StoreRank(6));
        for (const auto& item : MD::Item().GetAllData()) {
            Save::Items().SetVisible(item.Id(), true);
            Save::Items().SetSoldCount(item.Id(), 5000);
            Save::Items().SetGetCount(item.Id(), 900);
        }
        Save::Log().SetQuestCount(400);
        Save::Log().SetFeverCount(300);
        Save::Log().SetGameplayCount(3);
        rt.engine().scenes().LoadSceneAsync("MenuScene");
        rt.StepUntil([] {
            auto* m = Main::SceneLoader::CurrentSceneManager();
            return m && m->GetSceneName() == "MenuScene" && !Main::SceneLoader::IsSwitching();
        }, 600);
        rt.Step(3);
    }
    template <class Window>
    void OpenAndClose() {
        Window* window = Window::Create(nullptr);
        window->Open();
        rt.Step();
        engine::DestroyImmediate(window->gameObject());
    }
};

void BM_AchievementRulePassOfEveryCategory(benchmark::State& state) {
    LateGameMenu m;
    for (auto _ : state) {
        Korvane::Marquet::AchievementClearQueue queue;
        benchmark::DoNotOptimize(queue.Enqueue(Korvane::Scripts::MasterData::Types::AchievementCategory::None));
    }
}
BENCHMARK(BM_AchievementRulePassOfEveryCategory)->Unit(benchmark::kMillisecond);

void BM_OpenAchievementList(benchmark::State& state) {
    LateGameMenu m;
    for (auto _ : state) m.OpenAndClose<Store::AchievementListWindow>();
}
BENCHMARK(BM_OpenAchievementList)->Unit(benchmark::kMillisecond);

void BM_OpenItemBook(benchmark::State& state) {
    LateGameMenu m;
    for (auto _ : state) m.OpenAndClose<Store::BookItemSelectWindow>();
}
BENCHMARK(BM_OpenItemBook)->Unit(benchmark::kMillisecond);

void BM_OpenRecordWindow(benchmark::State& state) {
    LateGameMenu m;
    for (auto _ : state) m.OpenAndClose<Menu::RecordWindow>();
}
BENCHMARK(BM_OpenRecordWindow)->Unit(benchmark::kMillisecond);

// The template is built anew each time, so every notice is laid out again.
void BM_LicenseWindowWithAllTextLaidOut(benchmark::State& state) {
    LateGameMenu m;
    for (auto _ : state) {
        m.rt.engine().templates().Clear();
        m.OpenAndClose<Menu::LicenseWindow>();
    }
}
BENCHMARK(BM_LicenseWindowWithAllTextLaidOut)->Unit(benchmark::kMillisecond);

// The achievement list scrolling a little each frame while a banner slides.
void BM_FrameListScrollingUnderTheBanner(benchmark::State& state) {
    LateGameMenu m;
    auto* window = Store::AchievementListWindow::Create(nullptr);
    window->Open();
    m.rt.Step(10);
    engine::ListScroller* scroller = window->achievementList()->scroller()->scroller();
    engine::DrawListBuilder builder;
    auto* notifier = Korvane::Marquet::AchievementClearNotifier::Instance();
    float position = 0;
    for (auto _ : state) {
        if (!notifier->IsNotifying()) {
            for (const auto& row : MD::Achievement().GetAllData()) Save::Achievements().SetCleared(row.Id(), false);
            Korvane::Marquet::AchievementClearNotifier::NotifyIfNeededAsync(Korvane::Scripts::MasterData::Types::AchievementCategory::StoreRank)
                .Forget();
        }
        position = position + 7 > scroller->scrollSize() ? 0 : position + 7;
        scroller->SetScrollPosition(position);
        m.rt.Step();
        engine::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(builder.Build().commands.size());
    }
}
BENCHMARK(BM_FrameListScrollingUnderTheBanner)->Unit(benchmark::kMillisecond);

void BM_CheckDownloadedLateGamePayload(benchmark::State& state) {
    LateGameMenu m;
    Save::Config().SetUserId("0123456789abcdef0123456789abcdef");
    Save::DoSave(true);
    const std::string payload = Save::ReadByteStringJson();
    for (auto _ : state) benchmark::DoNotOptimize(Save::CheckByteStringJson(payload));
    state.counters["payload_bytes"] = static_cast<double>(payload.size());
}
BENCHMARK(BM_CheckDownloadedLateGamePayload)->Unit(benchmark::kMillisecond);

} // namespace
