/*
 * Covers two records with one row per shop: one for make counts, friendship and first-time flags,
 * the other for the job a shop is working on. A job is started with an item, an amount and a
 * duration, counts down as time is passed in, and is emptied by a reset. Changes collectors are
 * set up before the first change, so their lists show each value sent and also prove that repeated
 * values send nothing. SetUp writes the small world, which has shops 3 and 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "engine/core/TimeSpan.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using Korvane::Scripts::Scenes::Common::ShopFriendship;
using engine::TimeSpan;
using records_testing::Changes;
using records_testing::RecordsFixture;

class ShopRecordsTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
    }
};

TEST_F(ShopRecordsTest, MakeCountsAndFriendshipHaveNoUpperBound) {
    auto& shops = Save::Shops();
    Changes friendship(shops.GetFriendshipObservable(3));
    shops.AddMakeCount(3, 700);
    shops.AddMakeCount(3, 700);
    EXPECT_EQ(shops.GetMakeCount(3), 1400);
    shops.SetFriendship(3, ShopFriendship(4));
    shops.AddFriendship(3, 1);
    // The friendship is 5 already after 4 + 1, so this sends nothing and the list keeps two
    // entries.
    shops.SetFriendship(3, ShopFriendship(5));
    EXPECT_EQ(shops.GetFriendship(3), ShopFriendship(5));
    EXPECT_EQ(friendship.values, (std::vector<ShopFriendship>{ShopFriendship(4), ShopFriendship(5)}));
    // The count has no upper limit but does have a lower one: 0 - 3 ends at 0.
    shops.AddMakeCount(1, -3);
    EXPECT_EQ(shops.GetMakeCount(1), 0);

    shops.SetFirstEventPlayed(1, true);
    shops.SetFirstTimeSkipped(3, true);
    EXPECT_TRUE(shops.GetFirstEventPlayed(1));
    EXPECT_FALSE(shops.GetFirstEventPlayed(3));
    EXPECT_TRUE(shops.GetFirstTimeSkipped(3));
}

TEST_F(ShopRecordsTest, AJobCountsDownToZeroAndStaysThere) {
    auto& making = Save::ShopMaking();
    Changes waitTime(making.OnWaitTimeChangedAsObservable(3));
    Changes item(making.OnMakingItemChangedAsObservable(3));
    // Shop 3 makes item 2, four pieces, in ten minutes. The duration is kept as the maximum time
    // and is also where the countdown starts.
    making.StartMaking(3, 2, 4, TimeSpan::FromMinutes(10));
    EXPECT_TRUE(making.IsMaking(3));
    EXPECT_FALSE(making.IsCompleted(3));
    EXPECT_EQ(making.GetMaxTime(3), TimeSpan::FromMinutes(10));
    EXPECT_EQ(making.GetAmount(3), 4);

    // Without a shop id the time is applied to the running jobs of all shops, and 10 - 4 leaves 6
    // minutes.
    making.ProgressMaking(TimeSpan::FromMinutes(4));
    EXPECT_EQ(making.GetWaitTime(3), TimeSpan::FromMinutes(6));
    // 6 - 7 would be below zero, so the wait stops at zero and the job counts as completed.
    making.ProgressMaking(3, TimeSpan::FromMinutes(7));
    EXPECT_EQ(making.GetWaitTime(3), TimeSpan::Zero());
    EXPECT_TRUE(making.IsCompleted(3));
    // Negative progress would add an hour to a running job, but must not reopen a finished one. It
    // sends no value either, so the list below ends with zero.
    making.ProgressMaking(TimeSpan::FromHours(-1));
    EXPECT_EQ(making.GetWaitTime(3), TimeSpan::Zero()) << "a finished job stays finished";
    EXPECT_EQ(waitTime.values, (std::vector<TimeSpan>{TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(6), TimeSpan::Zero()}));

    // Sets the item back to 0, which marks the shop as idle and is the second value in the item
    // list.
    making.Reset(3);
    EXPECT_FALSE(making.IsMaking(3));
    EXPECT_EQ(making.GetMaxTime(3), TimeSpan::Zero());
    EXPECT_EQ(item.values, (std::vector<int32_t>{2, 0}));
}

TEST_F(ShopRecordsTest, IdleShopsAndPausedProgressDoNotCountDown) {
    auto& making = Save::ShopMaking();
    // Item 0 means that nothing is being made, whatever time is left, so the countdown must skip
    // this shop.
    making.StartMaking(1, 0, 0, TimeSpan::FromMinutes(5)); // idle, with a stale time left
    making.ProgressMaking(TimeSpan::FromMinutes(1));
    EXPECT_EQ(making.GetWaitTime(1), TimeSpan::FromMinutes(5));
    EXPECT_FALSE(making.IsCompleted(1));
    making.Reset(1);
    EXPECT_FALSE(making.IsCompleted(1)) << "an idle shop is never complete";

    making.StartMaking(3, 2, 1, TimeSpan::FromMinutes(5));
    // The pause has to hold for both forms of progress, for all shops and for a single one. Three
    // hours would otherwise finish the five-minute job.
    making.PauseMakingProgress();
    making.ProgressMaking(TimeSpan::FromHours(3));
    making.ProgressMaking(3, TimeSpan::FromHours(3));
    EXPECT_EQ(making.GetWaitTime(3), TimeSpan::FromMinutes(5));
    making.ResumeMakingProgress();
    // 5 minutes minus -60 minutes gives 65, and this goes above the job's own duration of 5
    // minutes.
    making.ProgressMaking(TimeSpan::FromHours(-1));
    EXPECT_EQ(making.GetWaitTime(3), TimeSpan::FromMinutes(65)) << "a clock turned back lengthens a running job";
}

} // namespace
