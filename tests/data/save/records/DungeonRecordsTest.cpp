/*
 * Checks the stage and soldier records reached through Save, using fixed ids after SetUp has
 * written a small world. Values are set and read back by id, and some reads of other ids show that
 * those stay untouched. Party slots are checked against a fixed range, and hire and team counts
 * are cut to their limit when stored.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using records_testing::Changes;
using records_testing::RecordsFixture;

class DungeonRecordsTest : public RecordsFixture {
protected:
    void SetUp() override {
        // Overriding SetUp replaces the base version, so it has to be called here, before the
        // world is written.
        RecordsFixture::SetUp();
        WriteSmallWorld();
    }
};

TEST_F(DungeonRecordsTest, PartySlotsAreNineInSlotOrder) {
    auto& stages = Save::DungeonStages();
    stages.SetSoldierId(10, 4, 7);
    stages.ResetSoldierIds(10);
    stages.SetSoldierId(10, 0, 7);
    stages.SetSoldierId(10, 1, 4);
    EXPECT_EQ(stages.GetSoldierIds(10), (std::vector<int>{7, 4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stages.GetSoldierId(10, 1), 4);
    EXPECT_EQ(stages.GetSoldierIds(11), std::vector<int>(9, 0));
    // Valid slots are 0 to 8. An index outside them throws, while a slot with no soldier reads as
    // 0.
    EXPECT_THROW(stages.SetSoldierId(10, 9, 7), std::out_of_range);
    EXPECT_THROW(stages.GetSoldierId(10, -1), std::out_of_range);
}

TEST_F(DungeonRecordsTest, ClearsTogglesAndTheChallengeCount) {
    auto& stages = Save::DungeonStages();
    stages.SetCleared(20, true);
    // 1 + 12 must give exactly 13, so SetCleared adds no clear of its own.
    stages.AddClearCount(20, 1);
    stages.AddClearCount(20, 12);
    stages.SetNew(20, false);
    stages.SetAutoBattle(20, true);
    stages.SetAutoCollectUnlocked(20, true);
    stages.SetSaveSoldierIds(20, true);
    EXPECT_TRUE(stages.IsCleared(20));
    EXPECT_EQ(stages.GetClearCount(20), 13);
    EXPECT_FALSE(stages.IsNew(20));
    EXPECT_TRUE(stages.IsAutoBattle(20) && stages.IsAutoCollectUnlocked(20) && stages.IsSaveSoldierIds(20));
    EXPECT_FALSE(stages.IsCleared(10));

    Changes challenge(stages.ChallengeModeObservable(10));
    stages.SetChallengeMode(10, true);
    stages.SetChallengeMode(10, true);
    EXPECT_EQ(challenge.values, std::vector<bool>{true});
    EXPECT_EQ(stages.GetChallengeModeClearedCount(), 0);
    // The count is of stages, not calls: stage 10 twice and stage 11 once give 2.
    stages.SetChallengeModeCleared(10, true);
    stages.SetChallengeModeCleared(10, true);
    stages.SetChallengeModeCleared(11, true);
    EXPECT_EQ(stages.GetChallengeModeClearedCount(), 2);
}

TEST_F(DungeonRecordsTest, SoldiersLevelWithoutCapAndHiresStopAt99999) {
    auto& soldiers = Save::SoldierStatus();
    EXPECT_EQ(soldiers.GetLevel(7), 1);
    soldiers.AddLevel(7, 500);
    EXPECT_EQ(soldiers.GetLevel(7), 501);
    soldiers.SetHireCount(7, 99'998);
    // 99,998 + 5 would be 100,003 and is cut to 99,999.
    soldiers.AddHireCount(7, 5);
    EXPECT_EQ(soldiers.GetHireCount(7), 99'999);
    soldiers.SetMaxTeamCount(4, 120'000);
    EXPECT_EQ(soldiers.GetMaxTeamCount(4), 99'999);
    EXPECT_EQ(soldiers.GetHireCount(4), 0);
}

} // namespace
