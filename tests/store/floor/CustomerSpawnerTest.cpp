/*
 * Drives the customer spawner over simulated time and checks how many visitors come, how far
 * apart, and what their purchases leave in the save. A test writes rank, tutorial state, table
 * stock and rewards into the save first and calls BuildFloor after that, since the spawner takes
 * its period at creation. Run then steps the frames and fills arrivals, bonusArrivals and sales,
 * which the expectations read. Tests that loop over cases call SetUp and TearDown themselves, so
 * that each case begins with a floor of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "data/rules/Random.h"
#include "store/CustomerSpawnRequestMessage.h"
#include "store/OnPauseMessage.h"
#include "store/StoreSaveUtility.h"
#include "store/floor/BonusCustomerSpawnRequestMessage.h"
#include "store/floor/FloorFixture.h"
#include "menu/bonuschance/BonusChanceWindowCloseMessage.h"
#include "menu/bonuschance/BonusChanceWindowOpenMessage.h"

namespace {

using namespace floor_testing;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::MasterData::Types::RewardBonusCategory;
using Korvane::Scripts::Scenes::Common::Random;
using Korvane::Scripts::Scenes::Common::StoreRank;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using Store::StoreSaveUtility;

// Two count-to-sell-1 items besides the fixture's: 47 price 125 (coins 120, 5 left pending) and
// 48 price 60 (coins 60).
class CustomerSpawnerTest : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        // The cool time must not be what keeps the bonus customer away in these tests, so it
        // starts at zero.
        Save::Store().SetBonusCustomerCoolTime(engine::TimeSpan::Zero());
    }

    std::string ExtraItems() const override {
        return "47,7,Dungeon1,鍋,Pot,1,Other,1,125,1,10,Energy,3,0,0,説明,A pot.\n"
               "48,8,Dungeon1,籠,Basket,1,Other,1,60,1,10,Energy,3,0,0,説明,A basket.\n";
    }

    // Passers-by have no table.
    int Passers() const {
        // Table ids start at 1, so 0 stands for no table. A passer-by that was tapped has been
        // given a table and drops out of this count.
        int n = 0;
        for (auto* c : Customers()) n += c->TargetTableId() == 0 ? 1 : 0;
        return n;
    }
};

// Before the tutorial's end every spawn is a buyer and no bonus customer comes.
TEST_F(CustomerSpawnerTest, AMinuteAtRankOneBringsTwentyEightBuyersWhoseSalesAllArrive) {
    UseShippedBadges();
    // Just these steps are marked as played, which leaves the tutorial as a whole unfinished, and
    // so every spawn has to be a buyer.
    for (auto kind : {TutorialPlayer::TutorialKind::SelectSellingItem, TutorialPlayer::TutorialKind::WaitSellingItem,
                      TutorialPlayer::TutorialKind::TapQuestTab, TutorialPlayer::TutorialKind::TapTownTab})
        TutorialPlayer::SetPlayed(kind);
    // Either table alone could serve all 28 buyers, so no sale is lost to an empty table.
    PutOnTable(1, 47, 40);
    PutOnTable(2, 48, 40);
    const int moneyBefore = StoreMoney();
    BuildFloor();
    Run(60);
    // One prewarmed visitor plus the ticks at 0, 2.229 ... 57.94 s: 26 whole periods fit into 60
    // s, which makes 27 ticks and 28 visitors.
    ASSERT_EQ(28u, arrivals.size());
    // At rank 1 the period is 3.0 - 1.5 * 1 / 7 = 2.7857 s, divided by the 1.25 of the Customer
    // badge.
    const double period = (3.0 - 1.5 / 7.0) / 1.25;
    EXPECT_NEAR(2.2285714, period, 1e-6);
    // The first gap is left out because the prewarmed visitor and the tick at 0 are noted together
    // in the first frame. Arrivals are seen once a frame, so a gap may be off by one Dt.
    for (size_t i = 2; i < arrivals.size(); ++i)
        EXPECT_NEAR(period, arrivals[i] - arrivals[i - 1], Dt + 1e-6) << i;
    EXPECT_TRUE(bonusArrivals.empty());

    // No more visitors from here; those under way finish and their coins collect themselves.
    floor.customerSpawner->SetParts(floor.routeFinder, nullptr, nullptr);
    // Run(Dt) rounds to exactly one frame, so the floor is checked after each frame, for at most
    // 2400 frames or 40 seconds.
    for (int i = 0; i < 60 * 40 && !Customers().empty(); ++i) Run(Dt);
    ASSERT_TRUE(Customers().empty());
    Run(5);
    ASSERT_EQ(28u, sales.size());
    int total = 0, coins = 0;
    for (const auto& s : sales) {
        const int price = s.TableId == 1 ? 125 : 60;
        EXPECT_EQ(price, s.Sales.Money.IntValue());
        total += price;
        // Integer division drops the last digit: 125 / 10 * 10 = 120 goes out as coins and 5 stays
        // pending, while 60 leaves nothing over.
        coins += price / 10 * 10;
    }
    EXPECT_EQ(28, Save::Log().GetCustomerCount());
    EXPECT_EQ(total, Save::Store().GetTotalSales().IntValue());
    EXPECT_EQ(moneyBefore + coins, StoreMoney());
    EXPECT_EQ(total - coins, PendingMoney());
    // Each sale takes one unit from the 40 + 40 laid out. Which table a buyer picks is not fixed,
    // so the sum is compared.
    EXPECT_EQ(80 - 28, Save::StoreTables().GetItem(1).second + Save::StoreTables().GetItem(2).second);
}

// After the tutorial: passers-by, random tables and coins all come from the seeded streams.
TEST_F(CustomerSpawnerTest, TheSameSeedGivesTheSameSalesAndCoins) {
    struct Outcome {
        std::vector<std::pair<int, int>> sales;
        std::vector<std::pair<float, float>> coins;
    };
    Outcome runs[2];
    for (int run = 0; run < 2; ++run) {
        if (run > 0) {
            // The second run needs a floor of its own. The framework has done the first SetUp and
            // will do the last TearDown.
            TearDown();
            SetUp();
        }
        FinishTutorial();
        // Reseeding comes before BuildFloor so that random draws made while the floor is built
        // belong to the repeated sequence too.
        Random::ResetCategoryState(Random::Category::Common, 11);
        PutOnTable(1, 47, 99);
        PutOnTable(3, 48, 99);
        BuildFloor();
        for (int i = 0; i < 40 * 60; ++i) {
            Step(1, Dt);
            // Coin positions are sampled every half second, 80 times in all, and later compared
            // exactly, so even a small drift between the runs fails the test.
            if (i % 30 != 0) continue;
            for (auto* c : floor.coinSpawner->coinDropRect()->gameObject()->GetComponentsInChildren<
                     Store::Coins::SalesCoinController>(false))
                runs[run].coins.emplace_back(c->transform()->position().x, c->transform()->position().y);
        }
        for (const auto& s : sales) runs[run].sales.emplace_back(s.TableId, s.Sales.Money.IntValue());
    }
    EXPECT_GE(runs[0].sales.size(), 5u);
    EXPECT_FALSE(runs[0].coins.empty());
    EXPECT_EQ(runs[0].sales, runs[1].sales);
    EXPECT_EQ(runs[0].coins, runs[1].coins);
}

// In a fever every tick (0.4 s over the Customer badge) brings a buyer who sells a whole unit at
// once, walking three times as fast.
TEST_F(CustomerSpawnerTest, InAFeverEachTickBringsABuyerWhoSellsAWholeUnit) {
    UseShippedBadges();
    FinishTutorial();
    PutOnTable(1, 41, 200);
    PutOnTable(2, 41, 200);
    StoreSaveUtility::ResetBonusCustomerCoolTime();
    // The fever has to be on before the floor is built, because the loop below expects the
    // prewarmed visitor to be a fever customer as well.
    StoreSaveUtility::StartFever();
    BuildFloor();
    // The tenth period ends right at 3.2 s, so the last tick may fall just inside or just outside
    // this run; hence the tolerance of one visitor.
    Run(3.2);
    // The prewarmed one and the ticks at 0, 0.32 ... 3.2.
    EXPECT_NEAR(12.0, static_cast<double>(arrivals.size()), 1.0);
    for (size_t i = 2; i < arrivals.size(); ++i) EXPECT_NEAR(0.32, arrivals[i] - arrivals[i - 1], Dt + 1e-6) << i;
    for (auto* c : Customers()) {
        EXPECT_TRUE(c->IsFever());
        EXPECT_GT(c->TargetTableId(), 0) << "every fever spawn is a buyer";
    }
    Run(4);
    ASSERT_GE(sales.size(), 8u);
    for (const auto& s : sales) EXPECT_EQ(120, s.Sales.Money.IntValue()) << "one whole unit of a count-to-sell-4 item";
}

TEST_F(CustomerSpawnerTest, PausedTicksBringNobodyButARequestStillDoes) {
    PutOnTable(1, 47, 50);
    BuildFloor();
    Step(1, Dt);
    NoteVisitors();
    ASSERT_EQ(2u, arrivals.size()) << "the prewarmed visitor and the first tick";
    MessageSystem::Publish(Store::OnPauseMessage{});
    // Ten seconds would hold three more ticks at the rank 1 period of 2.786 s, so an unchanged
    // count shows that the pause held them back.
    Run(10);
    EXPECT_EQ(2u, arrivals.size());
    // The request is served inside Publish: the visitor is noted without a frame in between, and
    // the spawner stays paused afterwards.
    MessageSystem::Publish(Store::CustomerSpawnRequestMessage{});
    NoteVisitors();
    EXPECT_EQ(3u, arrivals.size());
    EXPECT_TRUE(floor.customerSpawner->IsPaused());
}

TEST_F(CustomerSpawnerTest, TheBonusCustomerComesByTheRewardAtMostOnce) {
    const struct {
        const char* name;
        int sellingTables;
        bool tutorialFinished;
        bool rewarded;
        bool windowOpen;
        bool expectBonus;
    } cases[] = {
        {"rewarded with two selling tables", 2, true, true, false, true},
        {"rewarded while the offer window is open", 2, true, true, true, true},
        {"rewarded with one selling table waits", 1, true, true, false, false},
        {"rewarded before the tutorial's end", 2, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.tutorialFinished) FinishTutorial();
        for (int t = 1; t <= c.sellingTables; ++t) PutOnTable(t, 47, 50);
        Save::RewardBonuses().SetEnabled(RewardBonusCategory::BonusCustomer, c.rewarded);
        if (c.windowOpen) MessageSystem::Publish(Korvane::Scripts::Menu::BonusChance::BonusChanceWindowOpenMessage{});
        BuildFloor();
        // Sent a second time because receivers that are created with the floor did not exist for
        // the first message.
        if (c.windowOpen) MessageSystem::Publish(Korvane::Scripts::Menu::BonusChance::BonusChanceWindowOpenMessage{});
        Run(6);
        EXPECT_EQ(c.expectBonus ? 1u : 0u, bonusArrivals.size());
        // A visit uses the reward up, while a reward that could not bring the customer stays on.
        // With one selling table the flag is therefore still set after six seconds.
        EXPECT_EQ(!c.expectBonus && c.rewarded, Save::RewardBonuses().IsEnabled(RewardBonusCategory::BonusCustomer));
        if (c.expectBonus) {
            EXPECT_EQ(engine::TimeSpan::FromMinutes(120), Save::Store().GetBonusCustomerCoolTime());
            EXPECT_TRUE(floor.customerSpawner->IsBonusCustomerVisitting());
            // Even with the reward on again and a request, no second one comes while it visits.
            Save::RewardBonuses().SetEnabled(RewardBonusCategory::BonusCustomer, true);
            Save::Store().SetBonusCustomerCoolTime(engine::TimeSpan::Zero());
            // Reward, cool time and request all speak for a second customer now, so the visit in
            // progress is what has to keep it away.
            MessageSystem::Publish(Store::BonusCustomerSpawnRequestMessage{});
            Run(4);
            EXPECT_EQ(1u, bonusArrivals.size());
            EXPECT_GE(arrivals.size(), 2u) << "normal customers keep coming";
        }
        TearDown();
    }
    // The last case has torn its floor down, so the framework's own TearDown needs a set-up
    // fixture again.
    SetUp();
}

TEST_F(CustomerSpawnerTest, WithNoTableSellingEverySpawnIsAPasserByInAFeverToo) {
    for (bool fever : {false, true}) {
        SCOPED_TRACE(fever);
        SetUp();
        FinishTutorial();
        if (fever) StoreSaveUtility::StartFever();
        BuildFloor();
        Run(2);
        // Outside a fever the first period ends at 2.786 s, after this run, so the two are the
        // prewarmed visitor and the tick at 0.
        EXPECT_GE(arrivals.size(), 2u);
        EXPECT_EQ(static_cast<int>(Customers().size()), Passers());
        TearDown();
    }
    SetUp();
}

TEST_F(CustomerSpawnerTest, ThePeriodFollowsTheRankAtCreation) {
    // 3.0 - 1.5 * rank / 7 gives 2.786 at rank 1, 2.143 at 4 and 1.5 at 7. Ranks outside that
    // range are clamped: 0 counts as 1 and 9 as 7.
    const struct {
        int rank;
        double period;
    } cases[] = {{1, 2.786}, {4, 2.143}, {7, 1.5}, {0, 2.786}, {9, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        SetUp();
        Save::Store().SetRank(StoreRank(c.rank));
        BuildFloor();
        Run(12);
        ASSERT_GE(arrivals.size(), 4u);
        // 0.02 covers one frame (0.0167 s) and the rounding of the periods in the table.
        for (size_t i = 2; i < arrivals.size(); ++i) EXPECT_NEAR(c.period, arrivals[i] - arrivals[i - 1], 0.02) << i;
        TearDown();
    }
    SetUp();
}

} // namespace
