/*
 * Checks the collecting rules as plain numbers, with no scene: soldier values, monster strength,
 * dungeon drops, party size and unlocks. Each test changes the save first and then asks the rule,
 * which combines the save with the master tables. Tests that need special rows write their own
 * sheet with Replace, which also drops the loaded tables so that the next read sees the new text.
 * Many expected numbers come from the sheet rows quoted beside them, so a change to those rows
 * changes the tests too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CollectingFixture.h"
#include "collecting/CollectingPartyMemberData.h"
#include "collecting/CollectingSaveUtility.h"
#include "collecting/DungeonUtility.h"
#include "collecting/PartyMemberMax.h"
#include "collecting/battle/MonsterParameter.h"
#include "engine/core/KeyNotFoundException.h"

namespace {

using namespace Korvane::Scripts;
using Scenes::Collecting::CollectingPartyMemberData;
using Scenes::Collecting::CollectingSaveUtility;
using Scenes::Collecting::DungeonUtility;
using Scenes::Collecting::PartyMemberMax;
using Scenes::Dungeon::MonsterParameter;
using MasterData::MD;
using MasterData::Types::SpawnCategory;
using SaveData::Save;

class CollectingRulesTest : public collecting_testing::CollectingFixture {};

// The save starts soldier 1 at level 1, so adding 2 gives level 3. The cost is then 30 + 10 x 3 =
// 60, the health 80 + 36 = 116 and the attack 10 + 6 = 16, before bonuses.
TEST_F(CollectingRulesTest, MemberValuesFollowTheLevelAndCapTheSums) {
    // Soldier 1: fee 30, hp 80 + 12 per level, attack 10 + 2 per level; level 3's next is 230.
    Save::SoldierStatus().AddLevel(1, 2);
    const auto member = CollectingPartyMemberData::Create(1);
    EXPECT_EQ(member.Level, 3);
    EXPECT_EQ(member.Cost.IntValue(), 60);
    EXPECT_EQ(member.LevelUpCost.IntValue(), 230);
    EXPECT_EQ(member.BaseHp, 80 + 3 * 12);
    EXPECT_EQ(member.Hp(), member.BaseHp + member.BonusHp);
    EXPECT_EQ(member.AttackPower(), 16 + member.BonusAttackPower);
    EXPECT_EQ(member.CharacterId, 31);

    CollectingPartyMemberData huge = member;
    // 99990 + 50 = 100040, just over the limit of 99999, while neither part alone is above it.
    huge.BaseHp = 99990;
    huge.BonusHp = 50;
    // The two parts add up to 4,000,000,000, more than a 32-bit int can hold. The sum has to be
    // guarded before the cap, or it would wrap and slip under the limit.
    huge.BaseAttackPower = 2'000'000'000;
    huge.BonusAttackPower = 2'000'000'000;
    EXPECT_EQ(huge.Hp(), 99999);
    EXPECT_EQ(huge.AttackPower(), 99999);

    EXPECT_THROW(CollectingPartyMemberData::Create(99), engine::KeyNotFoundException);
}

TEST_F(CollectingRulesTest, SavedLevelsOutsideTheTableStillBuildAValue) {
    const int maxLevel = MD::Exp().GetMaxLevel();
    struct Case { int saved; int usedLevel; };
    // A saved level below the table uses level 1, and one above it uses the last level.
    for (const Case c : {Case{0, 1}, Case{500, maxLevel}, Case{2'000'000'000, maxLevel}}) {
        SCOPED_TRACE(c.saved);
        // AddLevel takes a difference, so the current level is subtracted to land exactly on the
        // wanted one. For 0 that means adding -1.
        Save::SoldierStatus().AddLevel(1, c.saved - Save::SoldierStatus().GetLevel(1));
        const auto member = CollectingPartyMemberData::Create(1);
        // The saved number is reported as it is; only the calculations use the limited level.
        // Saved 0 still shows 0, but has the health of level 1: 80 + 12 = 92.
        EXPECT_EQ(member.Level, c.saved);
        EXPECT_EQ(member.LevelUpCost.IntValue(), MD::Exp().GetData(c.usedLevel).Next());
        EXPECT_EQ(member.BaseHp, 80 + c.usedLevel * 12);
        EXPECT_EQ(member.Cost.IntValue(), 30 + 10 * c.usedLevel);
    }
}

TEST_F(CollectingRulesTest, MonsterStrengthFollowsTheChallengeModeWhenBuilt) {
    // Monster 1: hp 30 / attack 4, challenge 75 / 8.
    MonsterParameter normal(1, 1, SpawnCategory::Mob);
    Save::DungeonStages().SetChallengeMode(1, true);
    MonsterParameter challenge(1, 1, SpawnCategory::Boss);
    Save::DungeonStages().SetChallengeMode(1, false);
    // Built after the mode is switched back, while the first two are still held. Each keeps the
    // strength that applied when it was built, so a later switch does not reach it.
    MonsterParameter again(1, 1, SpawnCategory::Mob);
    EXPECT_EQ(std::make_pair(normal.Hp, normal.AttackPower), std::make_pair(30, 4));
    EXPECT_EQ(std::make_pair(challenge.Hp, challenge.AttackPower), std::make_pair(75, 8));
    EXPECT_EQ(std::make_pair(again.Hp, again.AttackPower), std::make_pair(30, 4));
    // The category and dungeon come from the caller, not the row.
    EXPECT_EQ(challenge.SpawnCategory, SpawnCategory::Boss);
    EXPECT_EQ(challenge.DungeonId, 1);
    EXPECT_EQ(normal.RareDropId, 3);
    EXPECT_THROW(MonsterParameter(999, 1, SpawnCategory::Mob), engine::KeyNotFoundException);
}

// Each pair is an item and its rarity: 1 normal, 2 rare, 3 super rare. Item 6 is the normal drop
// of two monsters but is listed once, and the monster without a rare adds nothing to the second
// half.
TEST_F(CollectingRulesTest, DungeonItemsListNormalsFirstThenRaresWithBossRarity) {
    using Pairs = std::vector<DungeonUtility::ItemRarity>;
    // Dungeon 1: monsters 1-3 mobs, 4 mini-boss and 5 boss both dropping 6; monster 3 has no rare.
    EXPECT_EQ(DungeonUtility::GetDungeonItems(MD::Dungeon().GetData(1)),
              (Pairs{{1, 1}, {2, 1}, {5, 1}, {6, 1}, {3, 2}, {4, 2}, {8, 2}, {7, 2}}));
    // A boss's rare is super rare past dungeon 3; a mini-boss's stays rare.
    const auto d3 = DungeonUtility::GetDungeonItems(MD::Dungeon().GetData(3));
    const auto d4 = DungeonUtility::GetDungeonItems(MD::Dungeon().GetData(4));
    // The boss's rare closes the list, so back() picks it: rarity 2 in dungeon 3, but 3 in dungeon
    // 4.
    EXPECT_EQ(d3.back(), (DungeonUtility::ItemRarity{21, 2}));
    EXPECT_EQ(d4.back(), (DungeonUtility::ItemRarity{28, 3}));
    EXPECT_NE(std::find(d4.begin(), d4.end(), DungeonUtility::ItemRarity{25, 2}), d4.end());
}

TEST_F(CollectingRulesTest, ANormalDropOfZeroIsListedAndTheSameItemMayHaveTwoRarities) {
    // Monster 1 has a normal drop of 0 and monster 2 a rare drop of 0. The result below keeps the
    // first and leaves out the second.
    Replace("MasterData/monster_list.asset",
            "id,dungeon_id,type,category,attack_effect,hp,attack,hp_challenge,attack_challenge,interval,drop_normal,"
            "drop_rare,weight_normal,weight_rare\n"
            "1,1,Warrior,Mob,Blow1,30,4,75,8,2,0,3,100,12\n"
            "2,1,Warrior,Mob,Blow1,30,4,75,8,2,3,0,100,12\n"
            "3,1,Warrior,Boss,Boss1,30,4,75,8,2,3,3,100,12\n");
    // These rows place the monsters in dungeon 5 although their own rows say dungeon 1, so the
    // spawn sheet decides. Monster 1 is placed twice, yet its drops are listed once.
    Replace("MasterData/spawn_list.asset",
            "id,dungeon_id,category,monster,weight\n1,5,Mob,1,10\n2,5,Mob,2,10\n3,5,Boss,3,10\n4,5,Mob,1,10\n");
    EXPECT_EQ(DungeonUtility::GetDungeonItems(MD::Dungeon().GetData(5)),
              (std::vector<DungeonUtility::ItemRarity>{{0, 1}, {3, 1}, {3, 2}, {3, 3}}));
    // Item 3 fills three of the four entries, so its single bonus completes 3 / 4 = 0.75. The
    // entry for item 0 stays open.
    Save::Items().SetBonusEnabled(3, true);
    EXPECT_FLOAT_EQ(DungeonUtility::GetBonusCompleteRate(MD::Dungeon().GetData(5)), 0.75f);
}

TEST_F(CollectingRulesTest, PartyMaximumCountsClearedDungeonsUpToNine) {
    EXPECT_EQ(PartyMemberMax::Get(), 1);
    Save::DungeonStages().SetCleared(1, true);
    EXPECT_EQ(PartyMemberMax::Get(), 2);
    // One place to begin with and one for each of the seven cleared dungeons make 8.
    for (int id = 2; id <= 7; ++id) Save::DungeonStages().SetCleared(id, true);
    EXPECT_EQ(PartyMemberMax::Get(), 8);
}

TEST_F(CollectingRulesTest, PartyMaximumReadsEachDungeonsLastStageAndStopsAtNine) {
    // Dungeon 1 gets a second stage with row id 8, while the other dungeons have one each. This
    // separates clearing a first stage from clearing the last.
    Replace("MasterData/dungeon_stage_list.asset",
            "id,dungeon_id,stage,name_ja,name_en,energy_cost,mob,mini_boss,boss\n"
            "1,1,1,a,a,0,1,0,1\n8,1,2,b,b,0,1,0,1\n2,2,1,c,c,0,1,0,1\n3,3,1,c,c,0,1,0,1\n4,4,1,c,c,0,1,0,1\n"
            "5,5,1,c,c,0,1,0,1\n6,6,1,c,c,0,1,0,1\n7,7,1,c,c,0,1,0,1\n");
    Save::DungeonStages().SetCleared(1, true);
    EXPECT_EQ(PartyMemberMax::Get(), 1);  // dungeon 1's last stage row is 8
    Save::DungeonStages().SetCleared(8, true);
    EXPECT_EQ(PartyMemberMax::Get(), 2);
    // Soldier bonus items push past the nine places; the limit holds.
    std::string items =
        "id,no,how_to_get,name_ja,name_en,rarity,category,customer,price,count_to_sell,bonus_norm,"
        "bonus_category,bonus_value,upgrade_dungeon,material,description_ja,description_en\n";
    // Four items with a soldier bonus of 3 would add 12 to the 2 places already earned. 14 is cut
    // to 9.
    for (int id = 1; id <= 4; ++id) items += std::to_string(id) + ",1,Dungeon1,a,a,1,Food,1,10,1,10,Soldier,3,0,0,d,d\n";
    Replace("MasterData/item_list.asset", items);
    for (int id = 1; id <= 4; ++id) Save::Items().SetBonusEnabled(id, true);
    EXPECT_EQ(PartyMemberMax::Get(), 9);
}

TEST_F(CollectingRulesTest, ChallengeModeUnlocksOnlyWhenEveryDungeonIsCleared) {
    for (int id = 1; id <= 6; ++id) Save::DungeonStages().SetCleared(id, true);
    // A dungeon that the store rank still hides counts as well, so six cleared out of seven are
    // not enough.
    EXPECT_FALSE(CollectingSaveUtility::IsChallengeModeUnlocked());  // 7 is locked by rank and uncleared
    Save::DungeonStages().SetCleared(7, true);
    EXPECT_TRUE(CollectingSaveUtility::IsChallengeModeUnlocked());
    EXPECT_TRUE(CollectingSaveUtility::GetFirstAttackEnabled());
    // The expected value is read from the badge sheet, so this check follows a change of the
    // multiplier there.
    EXPECT_FLOAT_EQ(CollectingSaveUtility::GetItemSpawnMultiplier(), MD::Badge().GetData(MasterData::BadgeData::Category::Collecting)->Multiplier());
}

TEST_F(CollectingRulesTest, SoldiersAndDungeonsUnlockByStoreRank) {
    // Soldier 3 and dungeon 4 need rank 4.
    EXPECT_TRUE(CollectingSaveUtility::IsEnabledSoldier(1));
    EXPECT_FALSE(CollectingSaveUtility::IsEnabledSoldier(3));
    EXPECT_FALSE(DungeonUtility::IsDungeonUnlocked(4));
    EXPECT_EQ(DungeonUtility::GetUnlockedDungeons().size(), 1u);
    // Exactly the required rank, so this also shows that reaching the rank is enough and passing
    // it is not needed. The unlocked dungeons grow from one to four.
    Save::Store().SetRank(Scenes::Common::StoreRank(4));
    EXPECT_TRUE(CollectingSaveUtility::IsEnabledSoldier(3));
    EXPECT_TRUE(DungeonUtility::IsDungeonUnlocked(4));
    EXPECT_EQ(DungeonUtility::GetUnlockedDungeons().size(), 4u);
    EXPECT_EQ(DungeonUtility::GetUnlockedStages(MD::Dungeon().GetData(2)).front()->Id(), 2);
}

} // namespace
