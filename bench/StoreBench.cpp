// The store's rules at their heaviest: settling a month away over the largest save, one purchase
// that completes a sale, and the recommendation order of every item.

#include <benchmark/benchmark.h>

#include "data/master/MD.h"
#include "data/rules/ItemSorter.h"
#include "data/rules/Random.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/core/TimeSpan.h"
#include "harness/EngineFixture.h"
#include "store/StoreSaveUtility.h"
#include "story/TutorialPlayer.h"

namespace {

using Korvane::Scripts::MasterData::MD;
using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::Scenes::Main::SaveUtility;
using Korvane::Scripts::Scenes::Store::StoreSaveUtility;

// The item of the highest count-to-sell (16) in the shipped tables.
constexpr int SlowestItem = 47;

// Brings the save to one fixed late state; a TestRuntime must already exist. Loading comes first
// so that the setters change the loaded data, and the random state is reset to a fixed value so
// that each run starts alike.
void PlaySeventhPlaythrough() {
    Save::DoLoad();
    TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::TutorialFinish);
    Save::Log().SetGameplayCount(7);
    Save::Store().SetRank(StoreRank(7));
    Save::Store().SetTableLevel(TableLevel(6));
    Save::Store().SetTableStockLevel(TableStockLevel(21));
    for (const auto& item : MD::Item().GetAllData()) {
        Save::Items().SetStock(item.Id(), 999);
        // Spreads the items out by id: even ids get the bonus, and item 47, for example, has none
        // and a sold count of 47 * 7 = 329.
        Save::Items().SetBonusEnabled(item.Id(), item.Id() % 2 == 0);
        Save::Items().SetSoldCount(item.Id(), item.Id() * 7);
    }
    Random::ResetCategoryState(Random::Category::Common, 11);
}

// Six full tables, a sale started 30 days ago, every shop crafting and every letter a candidate.
void StartMonthAway(engine::FakeClock& clock) {
    // Each table gets 320 units, 1,920 over the six, which is the total the settling benchmark
    // checks.
    for (int table = 1; table <= StoreTables::MaxTableCount; ++table) {
        Save::StoreTables().SetItem(table, SlowestItem, 320, MD::Item().GetData(SlowestItem).CountToSell());
    }
    // Any sale still open is ended first. The new one starts after the tables are filled and
    // before the clock moves.
    Save::BackgroundSale().End();
    StoreSaveUtility::StartBackgroundSale();
    for (const auto& shop : MD::Shop().GetAllData()) {
        Save::ShopMaking().StartMaking(shop.Id(), 1, 3, engine::TimeSpan::FromHours(40));
    }
    for (const auto& letter : MD::Letter().GetAllData()) {
        Save::Letters().SetPosted(letter.Id(), false);
        Save::Letters().SetCleared(letter.Id(), false);
    }
    // The stamp has to be written before the clock advances; that makes it 30 days old when
    // settling begins. The 40-hour crafting started above lies well inside those 720 hours.
    Save::LastUpdatedTime().SetLastUpdatedTime(clock.UtcNow());
    clock.Advance(engine::TimeSpan::FromDays(30));
}

// Settling uses up what StartMonthAway prepared, so each pass prepares it again with the timer
// paused. Loading the save happens once, before the loop.
void BM_SettleMonthAway(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    PlaySeventhPlaythrough();
    int64_t units = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartMonthAway(rt.clock());
        state.ResumeTiming();
        const auto sales = StoreSaveUtility::FinishBackgroundSale();
        SaveUtility::ProgressTime();
        units += sales.CustomerCount;
        if (sales.CustomerCount != 6 * 320) state.SkipWithError("the tables did not sell out");
    }
    // The log is not reset between passes and keeps adding up, so dividing by the iterations gives
    // the average for one month away.
    state.counters["visits"] = static_cast<double>(Save::Log().GetCustomerCount()) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(units);
}
BENCHMARK(BM_SettleMonthAway)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PurchaseThatCompletesASale(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    PlaySeventhPlaythrough();
    // Count-to-sell 1: every visit sells a unit.
    const auto& customer = MD::Customer().GetData(1);
    int sold = 0;
    for (auto _ : state) {
        // Refills the table with 999 units when it runs out. This is inside the timed loop, but
        // with one unit sold per visit it happens about once in 999 passes.
        if (Save::StoreTables().IsEmpty(1)) Save::StoreTables().SetItem(1, 2, 999, 1);
        const auto sales = StoreSaveUtility::AttemptToSellFromTable(customer, 1, 1, false, false);
        sold += sales.CustomerCount;
    }
    // The customer counts must add up to the number of passes, or the figure would include visits
    // that sold nothing.
    if (sold != state.iterations()) state.SkipWithError("a visit did not sell");
}
BENCHMARK(BM_PurchaseThatCompletesASale)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RecommendationOfEveryItem(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    PlaySeventhPlaythrough();
    IItemSorter::ItemList items;
    // The list holds pointers to the master rows, not copies, so those rows must stay in place
    // while it is sorted. It is built once, outside the timing.
    for (const auto& item : MD::Item().GetAllData()) items.push_back(&item);
    for (auto _ : state) {
        auto sorted = ItemSorter::GetSortedItems(items, ItemSort::Recommendation);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_RecommendationOfEveryItem)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
