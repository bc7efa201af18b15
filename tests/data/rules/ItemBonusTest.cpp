/*
 * Checks how item bonuses turn into effect values, names and sales progress. The fixtures write
 * the master data first; the tests then switch bonus and upgrade flags through Save::Items(), set
 * the play count through Save::Log() and read the outcome from ItemBonus. The save records and
 * master tables are the state both sides share, so a flag or count has to be set before the query
 * that depends on it.
 */
#include "data/rules/ItemBonus.h"

#include <gtest/gtest.h>

#include <string>

#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "engine/core/KeyNotFoundException.h"
#include "engine/l10n/Localization.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using Korvane::Scripts::Scenes::Common::ItemBonus;
using Kind = ItemBonus::ItemBonusCategory;
using records_testing::RecordsFixture;

class ItemBonusTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
    }
};

// Three items of every kind, value 3: one active, one active and upgraded, one with only its
// upgrade flag (which alone does nothing).
class ItemBonusSumTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
        std::string sheet =
            "id,no,how_to_get,name_ja,name_en,rarity,category,customer,price,count_to_sell,bonus_norm,"
            "bonus_category,bonus_value,upgrade_dungeon,material,description_ja,description_en\n";
        // Incremented before use, so the ids run from 101 to 121, three in a row for each of the
        // seven kinds.
        int id = 100;
        for (const char* kind : {"Energy", "FeverTime", "PartyHp", "PartyAttack", "HelpSkipTime", "ItemDrop", "Soldier"}) {
            for (int i = 0; i < 3; ++i) {
                sheet += std::to_string(++id) + ",1,Dungeon1,名前,Name,1,Food,1,10,1,10," + kind + ",3,20,0,説明,Text\n";
            }
        }
        Write("MasterData/item_list.asset", sheet);
        // Visits the first id of each kind: 101 for Energy, 104 for FeverTime, up to 119 for
        // Soldier. The third item of a group must add nothing to the sum, because its bonus itself
        // is never switched on.
        for (int first = 101; first <= 119; first += 3) {
            Save::Items().SetBonusEnabled(first, true);
            Save::Items().SetBonusEnabled(first + 1, true);
            Save::Items().SetBonusUpgradeEnabled(first + 1, true);
            Save::Items().SetBonusUpgradeEnabled(first + 2, true);
        }
    }
};

// Expected sums are written as plain item + upgraded item, so a failing case shows which half is
// off.
struct SumCase {
    Kind kind;
    int firstPlaythrough; // multiplier 1
    int thirdPlaythrough; // multiplier 2
};

TEST_F(ItemBonusSumTest, EachKindSumsItsActiveItems) {
    // With value 3 the upgraded item gives 6 for Energy and HelpSkipTime, 15 for PartyHp and
    // PartyAttack, 4 for FeverTime, 5 for ItemDrop and still 3 for Soldier. The multiplier of 2
    // then doubles only Energy, HelpSkipTime, PartyHp and PartyAttack.
    const SumCase cases[] = {
        {Kind::Energy, 3 + 6, 6 + 12},         {Kind::FeverTime, 3 + 4, 3 + 4}, {Kind::PartyHp, 3 + 15, 6 + 30},
        {Kind::PartyAttack, 3 + 15, 6 + 30},   {Kind::HelpSkipTime, 3 + 6, 6 + 12},
        {Kind::ItemDrop, 3 + 5, 3 + 5},        {Kind::Soldier, 3 + 3, 3 + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Set again for every kind, since the previous case left the count at 3.
        Save::Log().SetGameplayCount(1);
        EXPECT_EQ(ItemBonus::GetEffectValue(c.kind), c.firstPlaythrough);
        Save::Log().SetGameplayCount(3);
        EXPECT_EQ(ItemBonus::GetEffectValue(c.kind), c.thirdPlaythrough);
    }
}

// A valid kind without active items is a normal case and gives 0; a kind outside 1 to 7 is an
// error and throws.
TEST_F(ItemBonusTest, NoActiveItemMeansNoEffect) {
    for (int kind = 1; kind <= 7; ++kind) EXPECT_EQ(ItemBonus::GetEffectValue(static_cast<Kind>(kind)), 0) << kind;
    EXPECT_THROW(ItemBonus::GetEffectValue(Kind::Invalid), engine::KeyNotFoundException);
    EXPECT_THROW(ItemBonus::GetEffectValue(static_cast<Kind>(8)), engine::KeyNotFoundException);
    EXPECT_THROW(ItemBonus::GetName(Kind::Invalid), engine::KeyNotFoundException);
}

TEST_F(ItemBonusTest, ThePlayCountMultiplierTruncatesPerItem) {
    // Two Energy items of value 3; item 2 can be upgraded.
    Save::Items().SetBonusEnabled(9, true);
    Save::Items().SetBonusEnabled(2, true);
    Save::Items().SetBonusUpgradeEnabled(2, true);
    // 3 from item 9 plus 3 x 2 from the upgraded item 2.
    EXPECT_EQ(ItemBonus::GetEffectValue(Kind::Energy), 9);

    Save::Items().SetBonusEnabled(9, false);
    Save::Items().SetBonusUpgradeEnabled(2, false);
    Save::Log().SetGameplayCount(2);
    EXPECT_EQ(ItemBonus::GetEffectValue(Kind::Energy), 4); // 4.5
    Save::Items().SetBonusUpgradeEnabled(2, true);
    // 3 x 2 x 1.5 = 9. Truncating before the upgrade is applied would give 4 x 2 = 8.
    EXPECT_EQ(ItemBonus::GetEffectValue(Kind::Energy), 9);

    // Fever time ignores the multiplier.
    Save::Items().SetBonusEnabled(5, true);
    // Item 2 is still active here, but its kind is Energy, so it stays out of the fever time sum.
    Save::Log().SetGameplayCount(5);
    EXPECT_EQ(ItemBonus::GetEffectValue(Kind::FeverTime), 2);
    Save::Items().SetBonusUpgradeEnabled(5, true);
    EXPECT_EQ(ItemBonus::GetEffectValue(Kind::FeverTime), 3);
}

TEST_F(ItemBonusTest, NamesComeFromTheTerms) {
    EXPECT_EQ(ItemBonus::GetName(Kind::Energy), "エネルギー最大値");
    EXPECT_EQ(ItemBonus::GetName(Kind::Energy, 12), "エネルギー最大値 +12");
    // The name is looked up at call time, so a language change shows in the next call.
    engine::L10n().SetCurrentLanguage("English");
    EXPECT_EQ(ItemBonus::GetName(Kind::Soldier, 1), "Party size +1");
}

TEST_F(ItemBonusTest, ProgressTowardTheBonusAndItsUpgrade) {
    auto& items = Save::Items();
    // Item 2: norm 20, upgraded through a challenge clear of dungeon 20.
    items.SetSoldCount(2, 7);
    EXPECT_EQ(ItemBonus::GetProgress(2), ItemBonus::Progress(7, 20, false));
    items.SetSoldCount(2, 45);
    // The 45 sold are capped at the norm, so progress never runs past 20 of 20.
    EXPECT_EQ(ItemBonus::GetProgress(2), ItemBonus::Progress(20, 20, false));
    EXPECT_FALSE(ItemBonus::IsUpgradeUnlocked(2)) << "not before the bonus itself";

    items.SetBonusEnabled(2, true);
    // With the bonus active but the dungeon not yet cleared in challenge mode, progress rests at a
    // full first phase.
    EXPECT_EQ(ItemBonus::GetProgress(2), ItemBonus::Progress(20, 20, false));
    EXPECT_FALSE(ItemBonus::IsUpgradeUnlocked(2));
    Save::DungeonStages().SetChallengeModeCleared(20, true);
    EXPECT_TRUE(ItemBonus::IsUpgradeUnlocked(2));
    items.SetUpgradeSoldCount(2, 5);
    // The upgrade phase has its own sales counter: 5 counts here, the 45 from before does not. The
    // last field tells the two phases apart.
    EXPECT_EQ(ItemBonus::GetProgress(2), ItemBonus::Progress(5, 20, true));
    items.SetBonusUpgradeEnabled(2, true);
    // Once the upgrade is active the progress is full, although its counter still stands at 5.
    EXPECT_EQ(ItemBonus::GetProgress(2), ItemBonus::Progress(20, 20, true));

    // Item 9 has no upgrade dungeon: complete for ever once active.
    items.SetBonusEnabled(9, true);
    EXPECT_FALSE(ItemBonus::IsUpgradeUnlocked(9));
    EXPECT_EQ(ItemBonus::GetProgress(9), ItemBonus::Progress(10, 10, false));

    // Id 3 makes both queries throw instead of reporting empty progress or a locked upgrade.
    EXPECT_THROW(ItemBonus::GetProgress(3), engine::KeyNotFoundException);
    EXPECT_THROW(ItemBonus::IsUpgradeUnlocked(3), engine::KeyNotFoundException);
}

} // namespace
