/*
 * Fills the save records with the state of a long-played game, so that benchmarks work on full
 * records and not on a fresh save. PlayLateGame loads the save first and then writes over it
 * through the Save accessors, taking the ids from the master tables, so the amount of data follows
 * the game's content. It does not call Save::DoSave; a caller that needs the file does that
 * afterwards.
 */
#pragma once

// A late game in the save records: every item owned and sold, every recipe bought, every letter
// posted, every achievement and tutorial set.

#include "data/master/MD.h"
#include "data/save/Save.h"

namespace bench {

inline void PlayLateGame() {
    using Korvane::Scripts::MasterData::MD;
    using namespace Korvane::Scripts::SaveData;
    using namespace Korvane::Scripts::SaveData::SaveData;
    using namespace Korvane::Scripts::Scenes::Common;
    Save::DoLoad();
    Save::Player().SetName("アンナ");
    Save::Store().SetRank(StoreRank(7));
    Save::Store().SetMoney(Money(987'654'321));
    Save::Store().SetTotalSales(Money(123'456'789));
    Save::Store().SetTableLevel(TableLevel(6));
    // Tables count from 1 up to and including MaxTableCount, unlike the soldier slots further
    // down, which count from 0.
    for (int table = 1; table <= StoreTables::MaxTableCount; ++table) Save::StoreTables().SetItem(table, 1, 40, 3);
    for (const auto& item : MD::Item().GetAllData()) {
        auto& items = Save::Items();
        items.SetStock(item.Id(), 999);
        // Adding the id gives each item its own totals: id 12 gets 5,012 here and 4,012 as its
        // sold count.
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
        // Even ids are cleared and odd ids are not, so the records can hold letters in both
        // states.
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
        // Ids divisible by 3 stay uncleared: 3 gives false, 4 and 5 give true.
        Save::Achievements().SetCleared(achievement.Id(), achievement.Id() % 3 != 0);
    }
    for (int n = 1; n <= Tutorials::TutorialCount; ++n) Save::Tutorials().SetPlayedFlag(n, true);
    Save::Log().SetGameplayCount(3);
    Save::Log().AddCustomerCount(250'000);
}

} // namespace bench
