/*
 * Checks the small value types and the monster selection behind a battle: clamped hit points,
 * random attack power, party numbering, spawn order and levels from experience. They are built
 * directly from numbers or from master data tables and read back, so no frames are stepped. Two
 * tests swap in their own spawn list before building a selector, as the selection draws from that
 * table. Random results are checked by range and frequency, or by repeating a seed.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "CollectingFixture.h"
#include "collecting/battle/AttackPower.h"
#include "collecting/battle/DungeonMonsterSelector.h"
#include "collecting/battle/HitPoint.h"
#include "collecting/battle/PartyMemberLevel.h"
#include "collecting/battle/PartyStatus.h"
#include "engine/core/KeyNotFoundException.h"

namespace {

using namespace Korvane::Scripts;
using namespace Korvane::Scripts::Scenes::Dungeon;
using MasterData::Types::SpawnCategory;

class BattleValuesTest : public collecting_testing::CollectingFixture {};

TEST(HitPointTest, DamageStopsAtZeroAndHealAtTheMaximum) {
    // Damage and heal are each applied to the start value, not one after the other, as the value
    // itself does not change: 10 with 3 and 3 gives 7 and 13. The upper end is 999,999. In the
    // last case 5 plus the largest int would overflow a plain addition, and still has to end at
    // that maximum.
    struct Case { int start; int damage; int heal; int afterDamage; int afterHeal; };
    for (const Case c : {Case{10, 3, 3, 7, 13}, Case{10, 25, 0, 0, 10}, Case{0, 0, 0, 0, 0},
                         Case{999'990, 0, 50, 999'990, 999'999}, Case{5, 2'147'483'647, 2'147'483'647, 0, 999'999}
                         }) {
        SCOPED_TRACE(c.start);
        const HitPoint hp(c.start);
        EXPECT_EQ(hp.Damage(c.damage).Value(), c.afterDamage);
        EXPECT_EQ(hp.Heal(c.heal).Value(), c.afterHeal);
    }
}

TEST_F(BattleValuesTest, AttackPowerIsTheNominalValueOrOneLessNeverNegative) {
    std::map<int, int> seen;
    const AttackPower power(9);
    for (int i = 0; i < 400; ++i) ++seen[power.GetValue()];
    // Has to come before the reads below, because operator[] on the map adds a missing key and
    // would raise the size.
    EXPECT_EQ(seen.size(), 2u);
    // With 400 draws an even split gives about 200 each; 100 leaves wide room for chance.
    EXPECT_GT(seen[8], 100);
    EXPECT_GT(seen[9], 100);
    // Zero has no lower neighbour to fall to: one less would be negative, and damage would turn
    // into healing.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(AttackPower(0).GetValue(), 0);
    // Same seed, same draws.
    Seed(3);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(power.GetValue());
    Seed(3);
    std::vector<int> second;
    for (int i = 0; i < 20; ++i) second.push_back(power.GetValue());
    EXPECT_EQ(first, second);
}

TEST_F(BattleValuesTest, PartyStatusNumbersMembersInPartyOrderWithFullHitPoints) {
    // Soldier 1 appears twice on purpose. Members are told apart by their number in the party, so
    // the two copies keep separate hit points.
    PartyStatus status({3, 1, 1});
    const auto parameters = status.GetParameters();
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_EQ(parameters[0].MemberNo, 1);
    EXPECT_EQ(parameters[0].SoldierId(), 3);
    EXPECT_EQ(parameters[2].MemberNo, 3);
    EXPECT_EQ(parameters[2].SoldierId(), 1);
    EXPECT_FLOAT_EQ(parameters[1].AttackInterval, 1.0f);
    EXPECT_EQ(status.GetHitPoint(1).Value(), parameters[0].Hp());
    status.SetHitPoint(2, HitPoint(4));
    // Hit points are looked up by member number, starting at 1, while the parameter list is
    // indexed from 0.
    EXPECT_EQ(status.GetHitPoint(2).Value(), 4);
    EXPECT_THROW(status.GetHitPoint(4), engine::KeyNotFoundException);
    // An unknown soldier id is refused on construction, before anything can ask for its values.
    EXPECT_THROW(PartyStatus({1, 42}), engine::KeyNotFoundException);
}

TEST_F(BattleValuesTest, TheQueueBringsMobsThenMiniBossesThenBosses) {
    // Dungeon 1's stage: 3 mobs (monsters 1-3), 1 mini-boss (4), 1 boss (5).
    auto queue = DungeonMonsterSelector(1).Select();
    ASSERT_EQ(queue.Count(), 5);
    std::vector<SpawnCategory> categories;
    std::vector<int> ids;
    while (queue.Count() > 0) {
        const auto group = queue.PopNext();
        ASSERT_EQ(group.Count(), 1);
        EXPECT_EQ(group.GetDungeonId(), 1);
        categories.push_back(group.GetParameter(0).SpawnCategory);
        ids.push_back(group.GetParameter(0).Id);
    }
    EXPECT_EQ(categories, (std::vector<SpawnCategory>{SpawnCategory::Mob, SpawnCategory::Mob, SpawnCategory::Mob,
                                                      SpawnCategory::MiniBoss, SpawnCategory::Boss}));
    // The three mobs are drawn at random from monsters 1 to 3, so repeats are possible and just
    // the range is certain.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ids[i] >= 1 && ids[i] <= 3) << ids[i];
    EXPECT_EQ(ids[3], 4);
    EXPECT_EQ(ids[4], 5);
    EXPECT_THROW(queue.PopNext(), std::logic_error);
}

TEST_F(BattleValuesTest, ACountWithoutSpawnRowsOrAMissingStageIsRefused) {
    Replace("MasterData/spawn_list.asset", "id,dungeon_id,category,monster,weight\n1,1,Mob,1,40\n");
    // The replaced table has a single mob row. The selector itself can be built, and Select() is
    // what throws.
    EXPECT_THROW(DungeonMonsterSelector(1).Select(), std::logic_error);  // a mini-boss and a boss are asked for
    // A dungeon without a stage fails earlier, in the constructor.
    EXPECT_THROW(DungeonMonsterSelector(99), engine::KeyNotFoundException);
}

TEST_F(BattleValuesTest, ARowOfWeightZeroStillComesUpWhenTheDrawIsZero) {
    Replace("MasterData/spawn_list.asset",
            "id,dungeon_id,category,monster,weight\n1,1,Mob,1,0\n2,1,Mob,2,10\n3,1,MiniBoss,4,1\n4,1,Boss,5,1\n");
    std::map<int, int> seen;
    for (int i = 0; i < 60; ++i) {
        auto queue = DungeonMonsterSelector(1).Select();
        // Takes just the three mobs of each queue, 180 draws in all, and leaves the mini-boss and
        // the boss in it.
        for (int n = 0; n < 3; ++n) ++seen[queue.PopNext().GetParameter(0).Id];
    }
    EXPECT_GT(seen[1], 0);
    // The row with weight 10 still has to win far more often than the one with weight 0.
    EXPECT_GT(seen[2], seen[1]);
}

TEST_F(BattleValuesTest, LevelsComeFromTotalExperience) {
    // Level 1 starts at 0 (next 40), level 2 at 40 (next 120), level 3 at 160 (next 230).
    struct Case { int total; int level; int atLevel; int toNext; };
    for (const Case c : {Case{0, 1, 0, 40}, Case{39, 1, 39, 40}, Case{40, 2, 0, 120}, Case{200, 3, 40, 230}}) {
        SCOPED_TRACE(c.total);
        const PartyMemberLevel level(c.total);
        EXPECT_EQ(level.Level(), c.level);
        EXPECT_EQ(level.ExpAtCurrentLevel(), c.atLevel);
        EXPECT_EQ(level.ExpToNextLevel(), c.toNext);
    }
    // Beyond the last level the surplus is dropped, so progress reads 0 instead of a huge number.
    const PartyMemberLevel top(2'000'000'000);
    EXPECT_EQ(top.Level(), PartyMemberLevel::MaxLevel());
    EXPECT_EQ(top.ExpAtCurrentLevel(), 0);
    // A negative total is treated as the lowest level instead of being refused.
    EXPECT_EQ(PartyMemberLevel(-5).Level(), PartyMemberLevel::MinLevel);
}

} // namespace
