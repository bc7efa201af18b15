/*
 * Checks the sale that goes on while the player is away: StartBackgroundSale stores a start and a
 * sale time, and FinishBackgroundSale later turns the time passed into customer visits, takes the
 * sold units off the tables and returns a Sales total. The clock is moved by hand, so the expected
 * visits follow from the seconds divided by the visit interval. A start needs a finished tutorial
 * and a table with items. With several tables each visit draws one at random, so those runs are
 * seeded.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "data/rules/Random.h"
#include "engine/render/AllocationCounter.h"
#include "data/save/Save.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "store/BackgroundSaleProcessor.h"
#include "store/BackgroundSaleTimeCalculator.h"
#include "store/Sales.h"
#include "store/StoreFixture.h"
#include "store/StoreSaveUtility.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::Scenes::Store::BackgroundSaleProcessor;
using Korvane::Scripts::Scenes::Store::BackgroundSaleTimeCalculator;
using Korvane::Scripts::Scenes::Store::Sales;
using Korvane::Scripts::Scenes::Store::StoreSaveUtility;
using engine::TimeSpan;

// One table of 10 units of item 45 (price 30, count-to-sell 2) at rank 1 with badges at 1: one
// simulated customer every 13.93 s, a unit every second visit.
class BackgroundSaleTest : public store_testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        FinishTutorial();
        PutOnTable(1, 45, 10);
    }

    // Starts the sale, lets `seconds` pass and finishes it.
    Sales AwayFor(double seconds) {
        StoreSaveUtility::StartBackgroundSale();
        clock().AdvanceSeconds(seconds);
        return StoreSaveUtility::FinishBackgroundSale();
    }
    static int Units(int tableId) { return Save::StoreTables().GetItem(tableId).second; }
};

TEST_F(BackgroundSaleTest, TheSaleTimeCountsOneFullCountMorePerTable) {
    const TimeSpan saleTime = BackgroundSaleTimeCalculator::Calculate();
    // Count-to-sell 2 for 10 units gives 20 visits, and one more full count of 2 makes 22; 22 x
    // 13.93 s is about 306 s.
    EXPECT_EQ(saleTime, TimeSpan::FromSeconds(13.928572f * 22.0f)) << "(2 + 2 x 10) visits";
    EXPECT_NEAR(saleTime.TotalSeconds(), 306.4, 0.05);

    StoreSaveUtility::StartBackgroundSale();
    EXPECT_TRUE(Save::BackgroundSale().IsStarted());
    EXPECT_EQ(Save::BackgroundSale().GetSaleTime(), saleTime);
}

TEST_F(BackgroundSaleTest, APartialAbsenceSimulatesItsVisitsAndAFullOneSellsOut) {
    struct Case {
        double seconds;
        int units, customers;
    };
    // 140 s hold 10 whole visits and sell 5 units; 13.9 s end just before the first visit. 600 s
    // would hold 43, but the tenth unit goes at visit 20, and no customer is counted once the
    // table is empty.
    for (const Case& c : {Case{140, 5, 10}, Case{600, 10, 20}, Case{13.9, 0, 0}, Case{30 * 86400.0, 10, 20}}) {
        SCOPED_TRACE(c.seconds);
        // NextStart drops the state in memory, the finished tutorial included, so each case has to
        // set it up again.
        NextStart();
        FinishTutorial();
        PutOnTable(1, 45, 10);
        const Sales sales = AwayFor(c.seconds);
        // Popularity is one point per 10 units, rounded down: 5 units bring 150 money, 0
        // popularity and 10 energy.
        EXPECT_EQ(sales, Sales(c.units, Money(30 * c.units), Popularity(c.units / 10), Energy(2 * c.units)));
        EXPECT_EQ(Units(1), 10 - c.units);
        EXPECT_EQ(Save::Log().GetCustomerCount(), c.customers);
        EXPECT_EQ(Save::Store().GetTotalSales(), Money(30 * c.units));
        EXPECT_EQ(Save::SalesHolder().GetCollectableMoneyAmount(), Money(30 * c.units)) << "pending, as in the store";
        EXPECT_FALSE(Save::BackgroundSale().IsStarted());
    }
}

TEST_F(BackgroundSaleTest, TwoTablesDrawAtRandomTheSameWayForTheSameSeed) {
    auto run = [&](int seed, double seconds) {
        NextStart();
        FinishTutorial();
        Save::Store().SetTableLevel(TableLevel(2));
        PutOnTable(1, 45, 10);
        PutOnTable(2, 46, 10);
        // Reset last, after the setup, so that the draws of the sale start at the same point of
        // the stream in each run.
        Random::ResetCategoryState(Random::Category::Common, seed);
        const Sales sales = AwayFor(seconds);
        return std::make_pair(std::make_pair(Units(1), Units(2)), sales);
    };
    std::set<std::pair<int, int>> outcomes;
    for (int seed = 1; seed <= 12; ++seed) {
        const auto first = run(seed, 150);
        EXPECT_EQ(run(seed, 150), first) << "seed " << seed;
        const auto [left, sales] = first;
        outcomes.insert(left);
        EXPECT_GE(left.first, 0);
        EXPECT_GE(left.second, 0);
        EXPECT_EQ(sales.CustomerCount, 20 - left.first - left.second) << "every sold unit is one sale";
        EXPECT_LE(sales.CustomerCount, 10) << "10 visits sell 10 units at most";

        const auto all = run(seed, 3600);
        EXPECT_EQ(all.first, std::make_pair(0, 0));
        EXPECT_EQ(all.second.Money, Money(10 * 30 + 10 * 8)) << "never more than the tables held";
    }
    EXPECT_GT(outcomes.size(), 1u) << "the table of each visit is drawn";
}

TEST_F(BackgroundSaleTest, AStartWhileRunningKeepsTheFirst) {
    StoreSaveUtility::StartBackgroundSale();
    const auto started = clock().UtcNow();
    const TimeSpan saleTime = Save::BackgroundSale().GetSaleTime();
    clock().AdvanceSeconds(60);
    // More units would make a newly calculated sale time longer than the first, so an overwrite
    // would show in the last check.
    PutOnTable(1, 45, 30);
    StoreSaveUtility::StartBackgroundSale();
    EXPECT_EQ(Save::BackgroundSale().GetElapsedTime(clock().UtcNow()), clock().UtcNow() - started);
    EXPECT_EQ(Save::BackgroundSale().GetSaleTime(), saleTime);
}

TEST_F(BackgroundSaleTest, ARankReachedInBetweenChangesTheVisits) {
    StoreSaveUtility::StartBackgroundSale();
    clock().AdvanceSeconds(140);
    // The interval is read at the finish: 140 s / 7.5 s gives 18 whole visits, where rank 1 would
    // give 10. Sales counts buyers and the log counts visitors, hence 9 and 18.
    Save::Store().SetRank(StoreRank(7));
    const Sales sales = StoreSaveUtility::FinishBackgroundSale();
    EXPECT_EQ(sales.CustomerCount, 9) << "18 visits at 7.5 s";
    EXPECT_EQ(Save::Log().GetCustomerCount(), 18);
}

TEST_F(BackgroundSaleTest, NothingRunsBeforeTheTutorialOrWithoutASellingTable) {
    EXPECT_EQ(StoreSaveUtility::FinishBackgroundSale(), Sales());
    EXPECT_EQ(Units(1), 10);

    NextStart();
    PutOnTable(1, 45, 10);
    StoreSaveUtility::StartBackgroundSale();
    EXPECT_FALSE(Save::BackgroundSale().IsStarted()) << "the tutorial is not over";

    FinishTutorial();
    Save::StoreTables().RemoveItem(1);
    EXPECT_EQ(BackgroundSaleTimeCalculator::Calculate(), TimeSpan::Zero());
    StoreSaveUtility::StartBackgroundSale();
    EXPECT_FALSE(Save::BackgroundSale().IsStarted());
    // Table id 0 stands for no selling table; the visit then returns an empty Sales and is not
    // counted in the log either.
    EXPECT_EQ(BackgroundSaleProcessor::SelectTable(), 0);
    EXPECT_EQ(BackgroundSaleProcessor::VisitCustomer(), Sales());
    EXPECT_EQ(BackgroundSaleProcessor::ProcessAll(), Sales());
    EXPECT_EQ(Save::Log().GetCustomerCount(), 0);
}

TEST_F(BackgroundSaleTest, ARunningSaleSurvivesASaveAndSettlesInTheNextStart) {
    Save::DoLoad();
    FinishTutorial();
    PutOnTable(1, 45, 10);
    StoreSaveUtility::StartBackgroundSale();
    ASSERT_TRUE(Save::DoSave(false));

    NextStart();
    // 10 minutes pass the stored sale time of about 306 s, so all 10 units go at 30 each. The
    // table and the running sale come back through DoLoad alone.
    clock().AdvanceSeconds(10 * 60);
    Save::DoLoad();
    ASSERT_TRUE(Save::BackgroundSale().IsStarted());
    const Sales sales = StoreSaveUtility::FinishBackgroundSale();
    EXPECT_EQ(sales.Money, Money(300));
    EXPECT_TRUE(Save::StoreTables().IsEmpty(1));
    EXPECT_FALSE(Save::BackgroundSale().IsStarted());
}

TEST_F(BackgroundSaleTest, SimulatedVisitsAllocateNothing) {
    Save::Store().SetTableLevel(TableLevel(6));
    for (int tableId = 2; tableId <= 6; ++tableId) PutOnTable(tableId, 44, 30);
    // The master tables and the random streams load on first use.
    BackgroundSaleProcessor::VisitCustomer();
    StoreSaveUtility::SellItemFromTable(1, 1, false);
    std::size_t allocations = 0;
    {
        engine::testing::AllocationCounter counter;
        BackgroundSaleProcessor::Process(TimeSpan::FromHours(1));
        BackgroundSaleProcessor::ProcessAll();
        // Read before the scope ends and before the EXPECT macros, which may allocate themselves.
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    // Empty tables show that the sales inside the counted scope really ran.
    EXPECT_TRUE(Save::StoreTables().GetSellingTableIds().empty());
}

TEST_F(BackgroundSaleTest, ClocksAndLengthsFromAnotherDeviceNeitherHangNorOversell) {
    struct Case {
        const char* name;
        double startOffsetSeconds;  // where the start lies from now
        TimeSpan saleTime;
        int unitsLeft;
    };
    // Once the elapsed time is past the sale time everything sells, even for a sale time of 0 or
    // below: 60 s alone would hold only 4 visits and sell 2 units. A start in the future gives a
    // negative elapsed time and sells nothing, but the sale is still ended.
    const Case cases[] = {
        {"started in the future", 3600, TimeSpan::FromMinutes(5), 10},
        {"started a century ago, absurdly long", -100 * 365.25 * 86400, TimeSpan::MaxValue(), 0},
        {"started a century ago, sale time 0", -100 * 365.25 * 86400, TimeSpan::Zero(), 0},
        {"negative sale time, started a minute ago", -60, TimeSpan::FromTicks(-5), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextStart();
        FinishTutorial();
        PutOnTable(1, 45, 10);
        const engine::DateTime now = clock().UtcNow();
        // Start takes its start time from the clock, so the clock is moved to the wanted time and
        // put back before the finish.
        clock().SetUtcNow(now + TimeSpan::FromSeconds(c.startOffsetSeconds));
        Save::BackgroundSale().Start(c.saleTime);
        clock().SetUtcNow(now);
        const Sales sales = StoreSaveUtility::FinishBackgroundSale();
        EXPECT_EQ(Units(1), c.unitsLeft);
        EXPECT_EQ(sales.Money, Money(30 * (10 - c.unitsLeft)));
        EXPECT_FALSE(Save::BackgroundSale().IsStarted());
    }
    NextStart();
    PutOnTable(1, 45, 10);
    // Process needs no finished tutorial and no running sale, and even the longest time ends with
    // just the 10 units sold.
    EXPECT_EQ(BackgroundSaleProcessor::Process(TimeSpan::MaxValue()).Money, Money(300));
    EXPECT_EQ(BackgroundSaleProcessor::Process(TimeSpan::MinValue()), Sales());
    EXPECT_TRUE(rt->errors().empty());
}

} // namespace
