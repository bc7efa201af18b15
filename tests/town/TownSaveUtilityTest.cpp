/*
 * Checks the town's rules on saved records: which recipes and shops are open, what starting,
 * completing or cancelling a job does to stocks and counters, and how many seconds one tap skips.
 * The tests set records through Save, call TownSaveUtility and read the records back, with no
 * screen built. The two larger tests run tables of cases within a single test body, so records
 * carry over from one case to the next unless the loop sets them again.
 */
#include "town/TownSaveUtility.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "town/TownFixture.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::Scenes::_03_Town::TownSaveUtility;
using Korvane::Scripts::Scenes::Common::ShopFriendship;
using Korvane::Scripts::Scenes::Common::StoreRank;
using engine::TimeSpan;

class TownSaveUtilityTest : public town_testing::TownFixture {
protected:
    static bool Visible(int id) { return TownSaveUtility::IsRecipeVisible(Recipe(id)); }
    // Keeps the order of the returned list, so comparing the ids checks the shop order as well as
    // which shops are open.
    static std::vector<int> EnabledIds() {
        std::vector<int> ids;
        for (const auto* shop : TownSaveUtility::GetEnabledShopDataList()) ids.push_back(shop->Id());
        return ids;
    }
};

TEST_F(TownSaveUtilityTest, ARecipeShowsOnceItsShopsFriendshipIsHighEnough) {
    EXPECT_TRUE(Visible(12)) << "friendship 0 asks for nothing";
    EXPECT_FALSE(Visible(16));
    // Recipe 16 asks for friendship 2. Level 1 is just below, 2 is the exact limit and 9 lies far
    // past it, which shows that the value is a minimum and not a match.
    Save::Shops().SetFriendship(1, ShopFriendship(1));
    EXPECT_FALSE(Visible(16));
    Save::Shops().SetFriendship(1, ShopFriendship(2));
    EXPECT_TRUE(Visible(16));
    Save::Shops().SetFriendship(1, ShopFriendship(9));
    EXPECT_TRUE(Visible(16));
}

TEST_F(TownSaveUtilityTest, ASecretRecipeShowsOnlyAtTheTopRank) {
    // Recipe 15 itself asks for friendship 0, so only its secret flag can hide it. The ranks 6, 7
    // and 8 then lie on both sides of the one rank that shows it.
    Save::Shops().SetFriendship(1, ShopFriendship(4));
    Save::Store().SetRank(StoreRank(6));
    EXPECT_FALSE(Visible(15)) << "friendship does not open a secret recipe";
    Save::Store().SetRank(StoreRank(7));
    EXPECT_TRUE(Visible(15));
    Save::Store().SetRank(StoreRank(8));
    EXPECT_FALSE(Visible(15)) << "only the top rank itself";
}

// The shop order: which shops are open at a rank, and where the arrows step from each.
TEST_F(TownSaveUtilityTest, ShopsOpenByRankAndTheArrowsWrapAroundTheOpenOnes) {
    // The starting shop need not be open: in the last case shop 4 is closed at rank 2, and both
    // arrows lead to shop 1.
    struct Case {
        int rank;
        std::vector<int> enabled;
        int from, next, previous;
    };
    const std::vector<Case> cases = {
        {1, {1}, 1, 1, 1},             // one open shop: both arrows stay on it
        {3, {1, 2, 3}, 3, 1, 2},       // last wraps to first
        {3, {1, 2, 3}, 1, 2, 3},       // first wraps back to last
        {4, {1, 2, 3}, 2, 3, 1},       // shop 4 waits for rank 5
        {7, {1, 2, 3, 4}, 4, 1, 3},
        {2, {1, 2}, 4, 1, 1},          // a shop that is not open steps to the first open one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + ", from shop " + std::to_string(c.from));
        Save::Store().SetRank(StoreRank(c.rank));
        EXPECT_EQ(EnabledIds(), c.enabled);
        EXPECT_EQ(TownSaveUtility::GetNextShopData(Shop(c.from)).Id(), c.next);
        EXPECT_EQ(TownSaveUtility::GetPreviousShopData(Shop(c.from)).Id(), c.previous);
        // True only for the rank 7 case, as shop 4 needs rank 5.
        EXPECT_EQ(TownSaveUtility::IsEnabledShop(Shop(4)), c.rank >= 5);
    }
}

// Start, completion and cancel over the records, each from a fresh stock of 50 apples and 50
// herbs and an idle shop 1.
TEST_F(TownSaveUtilityTest, StartCompleteAndCancelMoveTheRightAmounts) {
    // The cases fill these fields by position, so a new field must go into each of them at the
    // same place. A makingItem of 0 stands for an idle shop, and errors is the number of errors
    // the case logs.
    struct Case {
        std::string name;
        std::function<void()> act;
        int apples, herbs;     // stock afterwards
        int makingItem;        // shop 1's job afterwards
        TimeSpan wait, max;
        int tarts, tartGets, makeCount;
        int errors;
    };
    // Each unit takes two apples, one herb and 60 s. Three units therefore leave 50 - 6 = 44
    // apples and 50 - 3 = 47 herbs, with 180 s to wait. Forty units would need 80 apples, so the
    // apples stop at 0 while the job still gets its full 2400 s.
    auto start = [](int amount) { TownSaveUtility::OnStartMaking(Recipe(12), amount); };
    // Twice this amount does not fit an int: cut to 32 bits it would be -2, and taking -2 apples
    // from 50 would leave 52. The case expects 0.
    constexpr int kMax = std::numeric_limits<int>::max();
    const std::vector<Case> cases = {
        {"start 3 of a 60 s recipe of (apple 2, herb 1)", [&] { start(3); },
         44, 47, 5, TimeSpan::FromSeconds(180), TimeSpan::FromSeconds(180), 0, 0, 0, 0},
        {"a second start keeps the first job and its materials", [&] { start(3); start(10); },
         44, 47, 5, TimeSpan::FromSeconds(180), TimeSpan::FromSeconds(180), 0, 0, 0, 1},
        {"starting past the stock floors it at 0", [&] { start(40); },
         0, 10, 5, TimeSpan::FromSeconds(2400), TimeSpan::FromSeconds(2400), 0, 0, 0, 0},
        {"completing 10 at a stock of 995 caps the stock, counts all 10",
         [&] {
             // 995 + 10 would be 1005, so the stock stops at 999, while the get count and the make
             // count still rise by the full 10.
             Save::Items().SetStock(5, 995);
             start(10);
             Save::ShopMaking().ProgressMaking(1, TimeSpan::FromSeconds(600));
             EXPECT_EQ(TownSaveUtility::OnCompleteMaking(1), std::make_pair(5, 10));
         },
         30, 40, 0, TimeSpan::Zero(), TimeSpan::Zero(), 999, 10, 10, 0},
        {"completing twice delivers once",
         [&] {
             // No time is progressed here, so the delivery happens with 120 s still to wait:
             // completion does not check the remaining time. It clears the job, which is why the
             // second call returns (0, 0).
             start(2);
             EXPECT_EQ(TownSaveUtility::OnCompleteMaking(1), std::make_pair(5, 2));
             EXPECT_EQ(TownSaveUtility::OnCompleteMaking(1), std::make_pair(0, 0));
         },
         46, 48, 0, TimeSpan::Zero(), TimeSpan::Zero(), 2, 2, 2, 0},
        {"cancelling refunds amount x per unit and leaves the shop idle",
         [&] {
             start(4);
             // 100 of the 240 s have passed, yet all 8 apples and 4 herbs come back: the refund
             // depends on the amount, not on the time spent.
             Save::ShopMaking().ProgressMaking(1, TimeSpan::FromSeconds(100));
             TownSaveUtility::OnCancelMaking(1);
         },
         50, 50, 0, TimeSpan::Zero(), TimeSpan::Zero(), 0, 0, 0, 0},
        {"a refund past the stock cap loses the excess",
         [&] {
             start(4);
             // Set after the start, so the refund of 8 apples meets a stock of 995 and is cut from
             // 1003 to 999. The herbs are back at 46 + 4 = 50.
             Save::Items().SetStock(9, 995);
             TownSaveUtility::OnCancelMaking(1);
         },
         999, 50, 0, TimeSpan::Zero(), TimeSpan::Zero(), 0, 0, 0, 0},
        {"cancelling an idle shop changes nothing", [&] { TownSaveUtility::OnCancelMaking(1); },
         50, 50, 0, TimeSpan::Zero(), TimeSpan::Zero(), 0, 0, 0, 0},
        {"the largest amount takes all the materials, never wraps round into a gift", [&] { start(kMax); },
         0, 0, 5, TimeSpan::FromTicks(TimeSpan::FromSeconds(60).Ticks() * kMax), TimeSpan::FromTicks(TimeSpan::FromSeconds(60).Ticks() * kMax), 0, 0, 0, 0},
        {"cancelling a transferred job of the largest amount refunds up to the cap",
         [&] {
             // Writes the job straight into the record, so no materials are taken and both stocks
             // are still 50 when the refund arrives.
             Save::ShopMaking().StartMaking(1, 5, kMax, TimeSpan::FromSeconds(60));
             TownSaveUtility::OnCancelMaking(1);
         },
         999, 999, 0, TimeSpan::Zero(), TimeSpan::Zero(), 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp does not run between cases, so the job, counters and stocks that a case can change
        // are put back here before it acts.
        Save::ShopMaking().Reset(1);
        Save::Shops().SetMakeCount(1, 0);
        Save::Items().SetStock(9, 50);
        Save::Items().SetStock(2, 50);
        Save::Items().SetStock(5, 0);
        Save::Items().SetGetCount(5, 0);
        c.act();
        EXPECT_EQ(Save::Items().GetStock(9), c.apples);
        EXPECT_EQ(Save::Items().GetStock(2), c.herbs);
        EXPECT_EQ(Save::ShopMaking().GetMakingItem(1), c.makingItem);
        EXPECT_EQ(Save::ShopMaking().GetWaitTime(1), c.wait);
        EXPECT_EQ(Save::ShopMaking().GetMaxTime(1), c.max);
        EXPECT_EQ(Save::Items().GetStock(5), c.tarts);
        EXPECT_EQ(Save::Items().GetGetCount(5), c.tartGets);
        EXPECT_EQ(Save::Shops().GetMakeCount(1), c.makeCount);
        // Taking the errors also empties the list; otherwise the one logged by the second start
        // would be counted again in later cases.
        EXPECT_EQ(static_cast<int>(rt->TakeErrors().size()), c.errors);
    }
}

TEST_F(TownSaveUtilityTest, OneStepSkipsTenSecondsPlusTheEnabledHelpSkipTimeBonus) {
    EXPECT_EQ(TownSaveUtility::GetTapSkipTime(), 10);
    // The bonus of 5 counts only while item 1's bonus is enabled, giving 10 + 5 = 15, and
    // switching it off brings back 10, so the sum is not kept from an earlier call.
    Save::Items().SetBonusEnabled(1, true);
    EXPECT_EQ(TownSaveUtility::GetTapSkipTime(), 15);
    Save::Items().SetBonusEnabled(1, false);
    EXPECT_EQ(TownSaveUtility::GetTapSkipTime(), 10);
}

} // namespace
