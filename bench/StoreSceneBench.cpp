// The store scene at its busiest: a frame with six tables selling in a fever and the table panel
// open (the store's own customers, one visit every 0.32 s in a fever with the shipped customer
// badge), the selling-item window opened on every item to its first drawn frame, the table
// upgrade window likewise, and one sale reaction with nothing due.

#include <benchmark/benchmark.h>

#include <type_traits>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeSpan.h"
#include "engine/render/DrawListBuilder.h"
#include "foundation/MessageSystem.h"
#include "foundation/SceneLoader.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "foundation/shell/ShellScenes.h"
#include "harness/EngineFixture.h"
#include "store/ItemTable.h"
#include "store/SalesMessage.h"
#include "store/StoreSaveUtility.h"
#include "store/windows/SellingItemSelectWindow.h"
#include "store/windows/TableUpgradeWindow.h"
#include "story/TutorialPlayer.h"

namespace {

using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;
using namespace Korvane::Scripts::Scenes::Common;
using namespace Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::Scenes::Main::MessageSystem;

// A late store: every table in use and full, every item in stock, the tutorials done.
void PrepareLateStore() {
    TutorialPlayer::DisableTutorials();
    TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::TutorialFinish);
    Save::Log().SetNotificationRequested(true);
    Save::Store().SetRank(StoreRank(6));
    Save::Store().SetTableLevel(TableLevel(6));
    Save::Store().SetTableStockLevel(TableStockLevel(21));
    for (const auto& item : MD::Item().GetAllData()) {
        Save::Items().SetStock(item.Id(), 999);
        // No bonus is due: every one is already on.
        Save::Items().SetBonusEnabled(item.Id(), true);
        Save::Items().SetBonusUpgradeEnabled(item.Id(), true);
    }
    for (int table = 1; table <= 6; ++table) StoreSaveUtility::SetTableItemFromStorage(table, table, 999);
}

// The store scene started alone and shown.
void OpenStore(engine::testing::TestRuntime& rt) {
    shell_test::BootShell(rt.engine());
    PrepareLateStore();
    rt.engine().scenes().LoadSceneAsync("StoreScene");
    rt.StepUntil([] { return Korvane::Scripts::Scenes::Main::SceneLoader::CurrentSceneManager() != nullptr; }, 600);
    rt.Step(30);
}

ItemTable* FirstTable(engine::testing::TestRuntime& rt) {
    for (ItemTable* t : rt.engine().scenes().FindObjectsByType<ItemTable>())
        if (t->TableId() == 1) return t;
    return nullptr;
}

// The store's canvas, which holds its windows.
engine::Transform* Windows() {
    auto* bar = Korvane::Scripts::Scenes::Main::SceneTabBar::Instance();
    return bar ? bar->transform()->parent() : nullptr;
}

void BM_BusiestStoreFrame(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    OpenStore(rt);
    if (ItemTable* table = FirstTable(rt)) table->SelectTable();
    engine::DrawListBuilder builder;
    for (auto _ : state) {
        // A fever that never ends, with its time slider falling.
        if (Save::Store().GetFeverTime() < engine::TimeSpan::FromSeconds(5))
            Save::Store().SetFeverTime(engine::TimeSpan::FromSeconds(15));
        for (int table = 1; table <= 6; ++table)
            if (Save::StoreTables().GetItem(table).second < 10) StoreSaveUtility::SetTableItemFromStorage(table, table, 999);
        rt.Step(1);
        benchmark::DoNotOptimize(builder.Build());
    }
    if (!rt.errors().empty()) state.SkipWithError(rt.errors().front().c_str());
}
BENCHMARK(BM_BusiestStoreFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

template <class Window>
void OpenToFirstFrame(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    OpenStore(rt);
    engine::Transform* windows = Windows();
    engine::DrawListBuilder builder;
    for (auto _ : state) {
        Window* window = Window::Create(windows);
        if constexpr (std::is_same_v<Window, SellingItemSelectWindow>)
            window->Open([](const Korvane::Scripts::MasterData::ItemData&) {});
        else
            window->Open();
        rt.Step(1);
        benchmark::DoNotOptimize(builder.Build());
        state.PauseTiming();
        engine::GameObject::DestroyImmediate(window->gameObject());
        rt.Step(1);
        state.ResumeTiming();
    }
    if (!rt.errors().empty()) state.SkipWithError(rt.errors().front().c_str());
}

void BM_OpenSellingItemWindowWithEveryItem(benchmark::State& state) { OpenToFirstFrame<SellingItemSelectWindow>(state); }
BENCHMARK(BM_OpenSellingItemWindowWithEveryItem)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenTableUpgradeWindow(benchmark::State& state) { OpenToFirstFrame<TableUpgradeWindow>(state); }
BENCHMARK(BM_OpenTableUpgradeWindow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaleReactionWithNothingDue(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    OpenStore(rt);
    const Sales sale(Money(120), Popularity(0), Energy(4));
    for (auto _ : state) {
        MessageSystem::Publish(SalesMessage::Create(sale, 2, SalesMessage::SituationKind::AtStore));
    }
    if (!rt.errors().empty()) state.SkipWithError(rt.errors().front().c_str());
}
BENCHMARK(BM_SaleReactionWithNothingDue)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
