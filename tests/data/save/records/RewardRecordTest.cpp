/*
 * Checks the reward bonus record, which keeps an enabled flag, a new mark and a time for each of
 * five kinds. The values of one kind are set and read back, and the latest time is taken over all
 * kinds. No small world is needed, because the rows are fixed.
 */
#include <gtest/gtest.h>

#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "engine/core/DateTime.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using engine::DateTime;
using records_testing::RecordsFixture;
using Kind = RewardBonuses::RewardBonusCategory;

class RewardRecordTest : public RecordsFixture {};

TEST_F(RewardRecordTest, TheLatestGrantOfAnyKind) {
    auto& rewards = Save::RewardBonuses();
    EXPECT_EQ(rewards.GetAnyLastEnabledTime(), DateTime::MinValue());
    for (Kind kind : {Kind::FeverGaugeUp, Kind::BonusCustomer, Kind::RareDrop, Kind::FirstAttack, Kind::Energy}) {
        EXPECT_FALSE(rewards.IsEnabled(kind));
        EXPECT_TRUE(rewards.IsNew(kind));
    }

    rewards.SetEnabled(Kind::Energy, true);
    rewards.SetLastEnabledTime(Kind::Energy, DateTime(2026, 6, 1, 10, 0, 0));
    rewards.SetNew(Kind::Energy, false);
    // This kind is given a time but never enabled. Its 10:05 still beats the 10:00 of Energy, so
    // the latest time doesn't depend on the enabled flag.
    rewards.SetLastEnabledTime(Kind::RareDrop, DateTime(2026, 6, 1, 10, 5, 0));
    EXPECT_EQ(rewards.GetAnyLastEnabledTime(), DateTime(2026, 6, 1, 10, 5, 0));
    EXPECT_EQ(rewards.GetLastEnabledTime(Kind::Energy), DateTime(2026, 6, 1, 10, 0, 0));
    EXPECT_TRUE(rewards.IsEnabled(Kind::Energy));
    EXPECT_FALSE(rewards.IsNew(Kind::Energy));
    // The keys carry the kind's number.
    EXPECT_EQ(Exported(rewards).GetValue<bool>("e_5", false), true);
}

} // namespace
