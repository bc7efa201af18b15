// The game's own save file of a late game: every item owned and sold, every recipe bought, every
// letter posted, every achievement and tutorial set. The save runs with the disk flush off, so the
// figure is the game's cost; the load builds the records anew each time, master tables included.

#include <benchmark/benchmark.h>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/storage/AtomicFile.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::MasterData::MD;
using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using namespace Korvane::Scripts::Scenes::Common;

void PlayLateGame() {
    Save::DoLoad();
    Save::Player().SetName("アンナ");
    Save::Store().SetRank(StoreRank(7));
    Save::Store().SetMoney(Money(987'654'321));
    Save::Store().SetTotalSales(Money(123'456'789));
    Save::Store().SetTableLevel(TableLevel(6));
    for (int table = 1; table <= StoreTables::MaxTableCount; ++table) Save::StoreTables().SetItem(table, 1, 40, 3);
    for (const auto& item : MD::Item().GetAllData()) {
        auto& items = Save::Items();
        items.SetStock(item.Id(), 999);
        items.SetGetCount(item.Id(), 5'000 + item.Id());
        items.SetSoldCount(item.Id(), 4'000 + item.Id());
        items.SetUpgradeSoldCount(item.Id(), 300);
        items.SetBonusEnabled(item.Id(), true);
        items.SetBonusUpgradeEnabled(item.Id(), true);
        items.SetUpdatedDate(item.Id());
    }
    for (const auto& recipe : MD::Recipe().GetAllData()) Save::Recipes().SetPurchased(recipe.Id(), true);
    for (const auto& interior : MD::Interior().GetAllData()) Save::StoreInteriors().SetBoughtFlag(interior.Id(), true);
    for (const auto& letter : MD::Letter().GetAllData()) {
        Save::Letters().SetCleared(letter.Id(), letter.Id() % 2 == 0);
        Save::Letters().SetPosted(letter.Id(), true);
    }
    for (const auto& shop : MD::Shop().GetAllData()) {
        Save::Shops().AddMakeCount(shop.Id(), 700);
        Save::Shops().SetFriendship(shop.Id(), ShopFriendship(4));
    }
    for (const auto& stage : MD::DungeonStage().GetAllData()) {
        Save::DungeonStages().SetCleared(stage.Id(), true);
        Save::DungeonStages().AddClearCount(stage.Id(), 40);
        for (int slot = 0; slot < DungeonStages::SoldierSlotCount; ++slot) Save::DungeonStages().SetSoldierId(stage.Id(), slot, 1);
    }
    for (const auto& soldier : MD::Soldier().GetAllData()) Save::SoldierStatus().AddLevel(soldier.Id(), 30);
    for (const auto& achievement : MD::Achievement().GetAllData()) {
        Save::Achievements().SetCleared(achievement.Id(), achievement.Id() % 3 != 0);
    }
    for (int n = 1; n <= Tutorials::TutorialCount; ++n) Save::Tutorials().SetPlayedFlag(n, true);
    Save::Log().SetGameplayCount(3);
    Save::Log().AddCustomerCount(250'000);
}

void BM_RecordsSave(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    PlayLateGame();
    engine::AtomicFile::SetFlushEnabled(false);
    for (auto _ : state) {
        if (!Save::DoSave(true)) state.SkipWithError("the save failed");
    }
    engine::AtomicFile::SetFlushEnabled(true);
}
BENCHMARK(BM_RecordsSave)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_RecordsLoad(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    PlayLateGame();
    if (!Save::DoSave(true)) state.SkipWithError("the save failed");
    for (auto _ : state) {
        MD::Reset();
        SaveDataManager::RecreateInstance();
        if (!Save::DoLoad()) state.SkipWithError("the load failed");
    }
}
BENCHMARK(BM_RecordsLoad)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
