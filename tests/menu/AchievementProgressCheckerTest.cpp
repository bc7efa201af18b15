/*
 * Checks how much progress each achievement category reports, by putting small CSV tables and save
 * values in place and asking AchievementProgressChecker about a row. Master data goes in through
 * Write, player state goes in through the Save accessors, and the checker then gets a row taken
 * from MD::Achievement(). In the table-driven tests the sheet is written first, NextStart runs for
 * each case, and only then are the saves set. The first test runs one row per case through all
 * three queries; the later ones cover rules that need their own item table, several related rows
 * or a failing lookup.
 */
#include "menu/AchievementProgressChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::MasterData::MD;
using records_testing::RecordsFixture;

// The eleven columns here and the values joined in AchievementRow must stay in the same order; a
// column added to one has to be added to the other.
constexpr const char* AchievementHeader =
    "id,no,title_ja,title_en,rank,open_condition,category,sub_category,required_value,description_ja,"
    "description_en\n";

// Builds one line for the header above, with the id used for the no column as well. For example,
// (3, "FeverCount", 0, 1, 2) gives 3,3,題,Title,1,2,FeverCount,0,1,説明,Text. An openCondition of 1
// makes an ordinary row and 2 a secret one, a difference the AllComplete test depends on. Nothing
// is quoted, so a category must not contain a comma.
std::string AchievementRow(int id, const std::string& category, int sub, int required, int openCondition = 1) {
    return std::to_string(id) + "," + std::to_string(id) + ",題,Title,1," + std::to_string(openCondition) + "," +
           category + "," + std::to_string(sub) + "," + std::to_string(required) + ",説明,Text\n";
}

class AchievementProgressCheckerTest : public RecordsFixture {
protected:
    // The two tables are written last so that they hold over anything the small world put under
    // the same paths.
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
        // Dungeon 20's monsters drop item 9 (normal, with no rare) and item 2 (rare only, no normal
        // drop); dungeon 10 has no monsters at all.
        Write("MasterData/monster_list.asset",
              "id,dungeon_id,type,category,attack_effect,hp,attack,hp_challenge,attack_challenge,interval,"
              "drop_normal,drop_rare,weight_normal,weight_rare\n"
              "1,20,Warrior,Mob,Blow1,30,4,75,8,2,9,0,100,0\n"
              "2,20,Warrior,Boss,Blow1,30,4,75,8,2,0,2,0,10\n");
        // Monster 1 spawns twice, so item 9 is reached by two routes, yet seeing it once is
        // enough. The full set for dungeon 20 is therefore items 9 and 2.
        Write("MasterData/spawn_list.asset",
              "id,dungeon_id,category,monster,weight\n"
              "1,20,Mob,1,40\n"
              "2,20,Boss,2,10\n"
              "3,20,Mob,1,40\n");
    }
};

// Each case becomes one achievement row whose id is its place in the list plus one. The same index
// builds the sheet and finds the row again, so cases can be added or moved freely.
TEST_F(AchievementProgressCheckerTest, ProgressAndConditionPerCategory) {
    struct Case {
        const char* name;
        const char* category;
        int sub;
        int required;
        // Kept as a function because the saves have to be written after NextStart has run for this
        // case; writing them while the list is built would be too early.
        std::function<void()> setUp;
        // The raw progress, which may exceed the required value. In all the cases below, cleared
        // goes with progress having reached required.
        int progress;
        bool cleared;
    };
    // Some categories report a saved number as it is, such as 100 quests against a target of 50;
    // others answer 1 or 0 against a target of 1. The name does not tell which: WallPaperAll and
    // ShopRecipeAll count, while LetterAll and ItemBonusAll answer yes or no. Where sub is not 0
    // it picks the stage, item, soldier, shop, letter or category, so clearing stage 10 does
    // nothing for a row about stage 11.
    const std::vector<Case> cases = {
        {"rank reached", "StoreRank", 0, 3, [] { Save::Store().SetRank(StoreRank(3)); }, 3, true},
        {"rank short", "StoreRank", 0, 3, [] { Save::Store().SetRank(StoreRank(2)); }, 2, false},
        {"quests beyond the target", "QuestCount", 0, 50, [] { Save::Log().SetQuestCount(100); }, 100, true},
        {"quests one short", "QuestCount", 0, 50, [] { Save::Log().SetQuestCount(49); }, 49, false},
        {"monsters", "MonsterDefeat", 0, 10, [] { Save::Log().SetMonsterDefeatCount(10); }, 10, true},
        {"stage cleared", "DungeonClear", 10, 1, [] { Save::DungeonStages().SetCleared(10, true); }, 1, true},
        {"another stage cleared", "DungeonClear", 11, 1, [] { Save::DungeonStages().SetCleared(10, true); }, 0, false},
        {"dungeon items: rare one unseen", "DungeonItemAll", 20, 1, [] { Save::Items().SetVisible(9, true); }, 0, false},
        {"dungeon items: all seen", "DungeonItemAll", 20, 1,
         [] {
             // Both the normal and the rare drop must have been seen; item 9 alone, as in the case
             // above, gives 0.
             Save::Items().SetVisible(9, true);
             Save::Items().SetVisible(2, true);
         },
         1, true},
        {"dungeon without monsters", "DungeonItemAll", 10, 1, [] {}, 1, true},
        {"bonuses: one missing", "ItemBonusAll", 0, 1,
         [] {
             // Item 1 is left out. The rule gives no part credit, so three bonuses report 0 and
             // not 3; the next case adds item 1 and gets 1.
             for (int id : {9, 2, 5}) Save::Items().SetBonusEnabled(id, true);
         },
         0, false},
        {"bonuses: all", "ItemBonusAll", 0, 1,
         [] {
             for (int id : {9, 2, 5, 1}) Save::Items().SetBonusEnabled(id, true);
         },
         1, true},
        {"item obtained", "ItemGetCount", 5, 3, [] { Save::Items().SetGetCount(5, 4); }, 4, true},
        {"hires summed", "SoldierCount", 0, 5,
         [] {
             // Hires of different soldiers add up, 2 + 3 = 5, which just meets the target.
             Save::SoldierStatus().SetHireCount(7, 2);
             Save::SoldierStatus().SetHireCount(4, 3);
         },
         5, true},
        {"soldier level", "SoldierLevel", 4, 10, [] { Save::SoldierStatus().SetLevel(4, 9); }, 9, false},
        {"eight of a kind", "SameSoldier9", 7, 1, [] { Save::SoldierStatus().SetMaxTeamCount(7, 8); }, 0, false},
        {"nine of a kind", "SameSoldier9", 7, 1, [] { Save::SoldierStatus().SetMaxTeamCount(7, 9); }, 1, true},
        {"made summed", "MakingCount", 0, 7,
         [] {
             Save::Shops().SetMakeCount(3, 2);
             Save::Shops().SetMakeCount(1, 5);
         },
         7, true},
        {"friendship", "ShopFriendshipMax", 3, 4, [] { Save::Shops().SetFriendship(3, ShopFriendship(4)); }, 4, true},
        {"recipes of one shop", "ShopRecipeAll", 3, 2,
         [] {
             // Recipe 13 is not purchased, and of 11 and 12 only one counts for shop 3, hence 1
             // against a target of 2. Purchases in another shop must not leak into the count.
             Save::Recipes().SetPurchased(11, true);
             Save::Recipes().SetPurchased(13, false);
             Save::Recipes().SetPurchased(12, true);
         },
         1, false},
        {"energy at zero", "EnergyZero", 0, 1, [] { Save::PlayerEnergy().Set(Energy(0)); }, 1, true},
        {"energy at one", "EnergyZero", 0, 1, [] { Save::PlayerEnergy().Set(Energy(1)); }, 0, false},
        {"skip time without bonuses", "MakingSpeed", 0, 11, [] {}, 10, false},
        {"food sold", "CategorySellCount", 1, 5,
         [] {
             // Category 1 takes in 4 of the 8 units sold here, one short of the target. The next
             // case has the same sales with sub 0, which covers every category: 3 + 4 + 1 = 8.
             Save::Items().SetSoldCount(9, 3);
             Save::Items().SetSoldCount(2, 4);
             Save::Items().SetSoldCount(1, 1);
         },
         4, false},
        {"everything sold", "CategorySellCount", 0, 8,
         [] {
             Save::Items().SetSoldCount(9, 3);
             Save::Items().SetSoldCount(2, 4);
             Save::Items().SetSoldCount(1, 1);
         },
         8, true},
        {"one letter", "Letter", 2, 1, [] { Save::Letters().SetCleared(2, true); }, 1, true},
        {"letters: one open", "LetterAll", 0, 1,
         [] {
             Save::Letters().SetCleared(4, true);
             Save::Letters().SetCleared(2, true);
         },
         0, false},
        {"letters: all", "LetterAll", 0, 1,
         [] {
             for (int id : {4, 2, 7}) Save::Letters().SetCleared(id, true);
         },
         1, true},
        {"total sales", "TotalSales", 0, 1000, [] { Save::Store().SetTotalSales(Money(1500)); }, 1500, true},
        {"bonus customers", "BonusCharacterSellCount", 0, 3, [] { Save::Log().SetBonusCharacterSaleCount(2); }, 2, false},
        {"tables at max, stock not", "TableMax", 0, 1,
         [] {
             // Both levels have to be at their top. The tables are there at 6, but a stock level
             // of 20 is one below the 21 of the next case, so the answer is still 0.
             Save::Store().SetTableLevel(TableLevel(6));
             Save::Store().SetTableStockLevel(TableStockLevel(20));
         },
         0, false},
        {"tables and stock at max", "TableMax", 0, 1,
         [] {
             Save::Store().SetTableLevel(TableLevel(6));
             Save::Store().SetTableStockLevel(TableStockLevel(21));
         },
         1, true},
        {"wallpapers bought", "WallPaperAll", 0, 2,
         [] {
             // An entry stored as false does not count as bought, so ids 8 and 6 make 2 and id 3
             // adds nothing.
             Save::StoreInteriors().SetBoughtFlag(8, true);
             Save::StoreInteriors().SetBoughtFlag(6, true);
             Save::StoreInteriors().SetBoughtFlag(3, false);
         },
         2, true},
        {"floors bought", "FloorAll", 0, 1,
         [] {
             // Id 8 counted as a wallpaper above and must not count as a floor. The mat case that
             // follows shows an empty list giving 0, unlike a dungeon without monsters, whose
             // empty item set counts as complete.
             Save::StoreInteriors().SetBoughtFlag(8, true);
             Save::StoreInteriors().SetBoughtFlag(3, false);
         },
         0, false},
        {"no mats in the table", "MatAll", 0, 1, [] {}, 0, false},
        {"fevers", "FeverCount", 0, 2, [] { Save::Log().SetFeverCount(2); }, 2, true},
        {"one item sold", "ItemSellCount", 2, 4, [] { Save::Items().SetSoldCount(2, 4); }, 4, true},
        {"upgrades: one missing", "ItemUpgradeAll", 0, 1, [] { Save::Items().SetBonusUpgradeEnabled(2, true); }, 0, false},
        {"upgrades: every upgradable item", "ItemUpgradeAll", 0, 1,
         [] {
             // These two items are enough for 1, so items that cannot be upgraded are left out of
             // the rule and do not block it.
             Save::Items().SetBonusUpgradeEnabled(2, true);
             Save::Items().SetBonusUpgradeEnabled(5, true);
         },
         1, true},
        {"challenge cleared", "ChallengeModeClear", 20, 1,
         [] { Save::DungeonStages().SetChallengeModeCleared(20, true); }, 1, true},
        {"first game", "NewGamePlusCount", 0, 1, [] { Save::Log().SetGameplayCount(1); }, 0, false},
        {"second game", "NewGamePlusCount", 0, 1, [] { Save::Log().SetGameplayCount(2); }, 1, true},
        {"nothing to measure", "None", 0, 1, [] {}, 0, false},
    };
    std::string sheet = AchievementHeader;
    for (size_t i = 0; i < cases.size(); ++i) {
        sheet += AchievementRow(static_cast<int>(i) + 1, cases[i].category, cases[i].sub, cases[i].required);
    }
    Write("MasterData/achievement_list.asset", sheet);

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        NextStart();
        c.setUp();
        const auto& row = MD::Achievement().GetData(static_cast<int>(i) + 1);
        EXPECT_EQ(AchievementProgressChecker::GetProgressValue(row), c.progress);
        // The rounded value is the progress capped at the target: 100 of 50 becomes 50, while 49
        // of 50 stays 49. Only the cases above their target tell the two getters apart.
        EXPECT_EQ(AchievementProgressChecker::GetRoundedProgressValue(row), std::min(c.progress, c.required));
        EXPECT_EQ(AchievementProgressChecker::IsConditionCleared(row), c.cleared);
    }
}

// Three conditions must hold together: six open tables, six different items on them, and each item
// in the row's category, which is Food for sub 1. Each failing case breaks just one of them.
TEST_F(AchievementProgressCheckerTest, TableCategoryNeedsSixSellingTablesOfSixItemsOfTheCategory) {
    std::string items =
        "id,no,how_to_get,name_ja,name_en,rarity,category,customer,price,count_to_sell,bonus_norm,"
        "bonus_category,bonus_value,upgrade_dungeon,material,description_ja,description_en\n";
    // Items 1 to 6 are Food and item 7 is Other, which gives one full set and one item that spoils
    // it.
    for (int id = 1; id <= 7; ++id) {
        items += std::to_string(id) + "," + std::to_string(id) + ",Dungeon1,品,Thing,1," + (id == 7 ? "Other" : "Food") +
                 ",1,10,1,10,Energy,1,0,0,説明,A thing.\n";
    }
    Write("MasterData/item_list.asset", items);
    Write("MasterData/achievement_list.asset", std::string(AchievementHeader) + AchievementRow(1, "TableCategory", 1, 1));

    struct Case {
        const char* name;
        int tableLevel;
        std::vector<int> itemsOnTables;  // table 1 onward; 0 leaves a table empty
        int progress;
    };
    const std::vector<Case> cases = {
        {"six food items", 6, {1, 2, 3, 4, 5, 6}, 1},
        {"six tables, five different items", 6, {1, 2, 3, 4, 5, 5}, 0},
        {"one item of another category", 6, {1, 2, 3, 4, 5, 7}, 0},
        {"one table empty", 6, {1, 2, 3, 4, 5, 0}, 0},
        {"sixth table not yet open", 5, {1, 2, 3, 4, 5, 6}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextStart();
        Save::Store().SetTableLevel(TableLevel(c.tableLevel));
        for (size_t t = 0; t < c.itemsOnTables.size(); ++t) {
            // The save is given an item for table 6 even when the table level is 5. The last case
            // needs this to show that the checker goes by open tables, not by what is stored for
            // them.
            if (c.itemsOnTables[t] != 0) Save::StoreTables().SetItem(static_cast<int>(t) + 1, c.itemsOnTables[t], 1, 1);
        }
        EXPECT_EQ(AchievementProgressChecker::GetProgressValue(MD::Achievement().GetData(1)), c.progress);
    }
}

TEST_F(AchievementProgressCheckerTest, AllCompleteSkipsSecretRowsAndItsOwnCategory) {
    // Rows 1 and 2 are ordinary, 3 is secret, and 4 and 5 are both AllComplete. The second
    // AllComplete row proves that the whole category is skipped, not just the row being asked
    // about: with 1 and 2 cleared, row 5 is still open and row 4 gives 1.
    Write("MasterData/achievement_list.asset", std::string(AchievementHeader) + AchievementRow(1, "StoreRank", 0, 1) +
                                                   AchievementRow(2, "QuestCount", 0, 1) +
                                                   AchievementRow(3, "FeverCount", 0, 1, 2) +
                                                   AchievementRow(4, "AllComplete", 0, 1) +
                                                   AchievementRow(5, "AllComplete", 0, 1));
    const auto& allComplete = MD::Achievement().GetData(4);

    struct Case {
        const char* name;
        std::vector<int> cleared;
        int progress;
    };
    const std::vector<Case> cases = {
        {"nothing cleared", {}, 0},
        {"one ordinary row open", {1, 3}, 0},
        {"ordinary rows cleared, secret and all-complete open", {1, 2}, 1},
        {"everything cleared", {1, 2, 3, 5}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextStart();
        for (int id : c.cleared) Save::Achievements().SetCleared(id, true);
        EXPECT_EQ(AchievementProgressChecker::GetProgressValue(allComplete), c.progress);
    }
}

// Sub-category 99 names an item in the first row and a soldier in the second, and neither exists.
// The error has to reach the caller, because a progress of 0 would look like an achievement that
// is merely not started. The type of the exception is left open.
TEST_F(AchievementProgressCheckerTest, UnknownIdsRaiseTheLookupError) {
    Write("MasterData/achievement_list.asset", std::string(AchievementHeader) + AchievementRow(1, "ItemSellCount", 99, 1) +
                                                   AchievementRow(2, "SoldierLevel", 99, 1));
    EXPECT_ANY_THROW(AchievementProgressChecker::GetProgressValue(MD::Achievement().GetData(1)));
    EXPECT_ANY_THROW(AchievementProgressChecker::GetProgressValue(MD::Achievement().GetData(2)));
}

} // namespace
