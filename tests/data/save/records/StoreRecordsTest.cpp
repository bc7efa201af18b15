/*
 * Exercises the shop's save records through the Save accessors and checks the limits, change
 * notices and defaults they keep. Each test takes a record by reference, changes it and reads it
 * back, so an expectation often rests on the value left by the step before it. Where notices
 * matter, a Changes recorder subscribes first and its collected values are compared afterwards.
 * Tests about elapsed time take their moments from the fixture's clock and advance it by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using engine::DateTime;
using engine::TimeSpan;
using records_testing::Changes;
using records_testing::RecordsFixture;

class StoreRecordsTest : public RecordsFixture {
protected:
    // The base set-up runs before the small world is written, so the tests begin with filled
    // records. The stream test below depends on this: its money starts at 100.
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
    }
};

TEST_F(StoreRecordsTest, StoreAmountsStopAtTheirBounds) {
    auto& store = Save::Store();
    // Uncapped, 99'990 + 20 would give 100'010; the record stops at 99'999. Taking away more than
    // is held ends at 0, not below.
    store.SetPopularity(Popularity(99'990));
    store.AddPopularity(Popularity(20));
    EXPECT_EQ(store.GetPopularity().IntValue(), 99'999);
    store.SubtractPopularity(Popularity(200'000));
    EXPECT_EQ(store.GetPopularity().IntValue(), 0);

    store.SetMoney(Money(999'999'990));
    store.AddMoney(Money(20));
    EXPECT_EQ(store.GetMoney().IntValue(), 999'999'999);
    // The amount taken is one more than the largest balance, so the result has to be 0 whether the
    // limit acts on the argument or on the difference.
    store.SubtractMoney(Money(1'000'000'000));
    EXPECT_EQ(store.GetMoney().IntValue(), 0);

    // The total is already at its limit after the first addition, so the second must leave it
    // unchanged instead of wrapping or growing.
    store.AddTotalSales(Money(999'999'999));
    store.AddTotalSales(Money(5));
    EXPECT_EQ(store.GetTotalSales().IntValue(), 999'999'999);

    // 6 + 3 would be 9, but the rank ends at 7.
    store.SetRank(StoreRank(6));
    store.AddRank(StoreRank(3));
    EXPECT_EQ(store.GetRank().IntValue(), 7);

    // The tables and the stock level have no cap in the record: the upgrade window stops them.
    store.SetTableLevel(TableLevel(6));
    store.AddTableLevel(1);
    EXPECT_EQ(store.GetTableLevel().IntValue(), 7);
    // The stock level starts at 1, which is why adding 25 gives 26.
    store.AddTableStockLevel(25);
    EXPECT_EQ(store.GetTableStockLevel().IntValue(), 26);

    // Adding is capped at 1000 (990 + 30 would be 1020), while the set further down stores 1500 as
    // given. Code that sets points directly must therefore keep its own limit.
    store.SetFeverPoint(FeverPoint(990));
    store.AddFeverPoint(FeverPoint(30));
    EXPECT_EQ(store.GetFeverPoint().IntValue(), 1000);
    store.SetFeverPoint(FeverPoint(1500)); // a set is not capped
    EXPECT_EQ(store.GetFeverPoint().IntValue(), 1500);

    store.AddGem(Gem(5));
    store.SubtractGem(Gem(9));
    EXPECT_EQ(store.GetGem().IntValue(), 0);
    store.AddSellCountToPopularity(7);
    // Lowering this count goes through the same add method with a negative number: 7 - 10 would be
    // -3, and the record holds it at 0.
    store.AddSellCountToPopularity(-10);
    EXPECT_EQ(store.GetSellCountToPopularity(), 0);
}

TEST_F(StoreRecordsTest, CountDownsStopAtZeroAndGrowWhenTheClockWentBack) {
    auto& store = Save::Store();
    store.SetFeverTime(TimeSpan::FromSeconds(1));
    // The recorder subscribes after the time is set, so the one-second start value is not among
    // the notices compared below.
    Changes feverTime(store.FeverTimeAsObservable());
    // Two seconds pass on a one-second countdown. The value has to be clamped before it is
    // published, or a subscriber would see -1 second first.
    store.ProgressFeverTime(TimeSpan::FromSeconds(2));
    EXPECT_EQ(store.GetFeverTime(), TimeSpan::Zero());
    EXPECT_EQ(feverTime.values, std::vector<TimeSpan>{TimeSpan::Zero()}) << "one notice, never a negative one";

    store.SetBonusCustomerCoolTime(TimeSpan::FromMinutes(20));
    store.ProgressBonusCustomerCoolTime(TimeSpan::FromMinutes(5));
    EXPECT_EQ(store.GetBonusCustomerCoolTime(), TimeSpan::FromMinutes(15));
    // A negative step stands for a clock that was turned back. It lengthens the wait: 15 minutes
    // minus -60 minutes gives 75.
    store.ProgressBonusCustomerCoolTime(TimeSpan::FromHours(-1));
    EXPECT_EQ(store.GetBonusCustomerCoolTime(), TimeSpan::FromMinutes(75));

    store.SetFeverCoolTime(TimeSpan::MaxValue());
    // Subtracting a negative hour from the largest duration would pass the end of the type, so the
    // result stays at the maximum.
    store.ProgressFeverCoolTime(TimeSpan::FromHours(-1));
    EXPECT_EQ(store.GetFeverCoolTime(), TimeSpan::MaxValue()) << "a duration from a file does not overflow";
    store.ProgressFeverCoolTime(TimeSpan::MaxValue());
    EXPECT_EQ(store.GetFeverCoolTime(), TimeSpan::Zero());
}

TEST_F(StoreRecordsTest, TablesHoldAnItemAndListTheEnabledAndSellingOnes) {
    auto& tables = Save::StoreTables();
    // The arguments are table, item, amount and count to sell. Both numbers are over the limit,
    // and each is cut to 999 on its own.
    tables.SetItem(2, 9, 1200, 1500);
    EXPECT_EQ(tables.GetItem(2), std::make_pair(9, 999));
    EXPECT_EQ(tables.GetCountToSell(2), 999);
    tables.SubtractItem(2, 5000);
    tables.SubtractCountToSell(2, 5000);
    EXPECT_EQ(tables.GetItem(2), std::make_pair(9, 0));
    EXPECT_EQ(tables.GetCountToSell(2), 0);
    EXPECT_FALSE(tables.IsEmpty(2)) << "an item with no units left still stands on its table";

    // Table 5 holds an item, but a table level of 3 enables tables 1 to 3 only, so it is missing
    // from the selling list. Table 2 is listed although its amount is 0, because holding an item
    // is what counts.
    tables.SetItem(5, 2, 3, 1);
    Save::Store().SetTableLevel(TableLevel(3));
    EXPECT_EQ(tables.GetSellingTableIds(), (std::vector<int>{2}));
    EXPECT_EQ(tables.GetEnabledTableIds(), (std::vector<int>{1, 2, 3}));
    // IsEnabled is static and takes only a table id; its answer follows the table level just set
    // on the store record.
    EXPECT_TRUE(StoreTables::IsEnabled(3));
    EXPECT_FALSE(StoreTables::IsEnabled(4));

    // Removing the item is what empties a table; selling it down to 0 units, as above, does not.
    tables.RemoveItem(2);
    EXPECT_TRUE(tables.IsEmpty(2));
    EXPECT_TRUE(tables.GetSellingTableIds().empty());
}

TEST_F(StoreRecordsTest, PendingSalesStopAtTheValueTypesBounds) {
    auto& sales = Save::SalesHolder();
    // 999'999'000 + 5'000 would be 1'000'004'000, so the sum is cut to 999'999'999.
    sales.AddMoney(Money(999'999'000));
    sales.AddMoney(Money(5'000));
    EXPECT_EQ(sales.GetCollectableMoneyAmount().IntValue(), 999'999'999);
    sales.SubtractMoney(Money(999'999'999));
    EXPECT_EQ(sales.GetCollectableMoneyAmount().IntValue(), 0);

    // Pending popularity may grow to 999'999'999, far beyond the 99'999 at which the store record
    // stops. The two limits differ, so one can't stand in for the other.
    sales.AddPopularity(Popularity(999'999'000));
    sales.AddPopularity(Popularity(5'000));
    EXPECT_EQ(sales.GetCollectablePopularityAmount().IntValue(), 999'999'999);
    sales.SubtractPopularity(Popularity(1'000'000'000));
    EXPECT_EQ(sales.GetCollectablePopularityAmount().IntValue(), 0);

    sales.AddEnergy(Energy(9'000));
    // Energy has a much lower limit than the other two: 9'000 + 2'000 ends at 9'999.
    sales.AddEnergy(Energy(2'000));
    EXPECT_EQ(sales.GetCollectableEnergyAmount().IntValue(), 9'999);
    sales.SubtractEnergy(Energy(10'000));
    EXPECT_EQ(sales.GetCollectableEnergyAmount().IntValue(), 0);
}

TEST_F(StoreRecordsTest, ABackgroundSaleKeepsItsFirstStartUntilItEnds) {
    auto& sale = Save::BackgroundSale();
    EXPECT_FALSE(sale.IsStarted());
    // Before a start, the elapsed time is counted from the smallest date and is therefore huge.
    // Callers need to ask IsStarted before they use it.
    EXPECT_EQ(sale.GetElapsedTime(clock().UtcNow()), clock().UtcNow() - DateTime::MinValue());

    const DateTime startedAt = clock().UtcNow();
    sale.Start(TimeSpan::FromMinutes(30));
    clock().AdvanceSeconds(60);
    // A second start changes neither the length nor the starting moment. If it did, the sale time
    // would be 10 minutes and the elapsed time 0 instead of 1 minute.
    sale.Start(TimeSpan::FromMinutes(10));
    EXPECT_TRUE(sale.IsStarted());
    EXPECT_EQ(sale.GetSaleTime(), TimeSpan::FromMinutes(30));
    EXPECT_EQ(sale.GetElapsedTime(clock().UtcNow()), TimeSpan::FromMinutes(1));
    // A moment before the start gives a negative elapsed time; it is not raised to zero.
    EXPECT_EQ(sale.GetElapsedTime(startedAt - TimeSpan::FromMinutes(5)), TimeSpan::FromMinutes(-5));

    sale.End();
    EXPECT_FALSE(sale.IsStarted());
    EXPECT_EQ(sale.GetSaleTime(), TimeSpan::Zero());
}

TEST_F(StoreRecordsTest, InteriorChoicesAreNumbersWithinTheCategory) {
    auto& interiors = Save::StoreInteriors();
    Changes wallpaper(interiors.WallPaperObservable());
    interiors.SetWallpaper(2);
    // Setting the same number again must stay silent, so the recorder holds a single 2.
    interiors.SetWallpaper(2);
    EXPECT_EQ(interiors.GetWallpaper(), 2);
    EXPECT_EQ(wallpaper.values, std::vector<int32_t>{2});

    interiors.SetBoughtFlag(6, true);
    interiors.SetNew(6, false);
    EXPECT_TRUE(interiors.GetBoughtFlag(6));
    EXPECT_FALSE(interiors.IsNew(6));
    // Interior 8 was never touched, so it shows the defaults: not bought, and new.
    EXPECT_FALSE(interiors.GetBoughtFlag(8));
    EXPECT_TRUE(interiors.IsNew(8));
}

TEST_F(StoreRecordsTest, TheLastUpdateDefaultsToTheRecordsMakingAndAResetGoesBackThere) {
    // The clock has not moved since set-up, so this is also the moment at which the record was
    // made.
    const DateTime madeAt = clock().UtcNow();
    auto& time = Save::LastUpdatedTime();
    clock().AdvanceSeconds(600);
    // Nothing has set the update time yet, so the 600 seconds are counted from the record's
    // making.
    EXPECT_EQ(time.GetElapsedTime(clock().UtcNow()), TimeSpan::FromMinutes(10));
    time.SetLastUpdatedTime(clock().UtcNow());
    EXPECT_EQ(time.GetElapsedTime(clock().UtcNow() - TimeSpan::FromMinutes(1)), TimeSpan::FromMinutes(-1));
    // The reset goes back to the making time and not to the present, which is 10 minutes later
    // here.
    time.Initialize();
    EXPECT_EQ(time.GetLastUpdatedTime(), madeAt);
}

// Each change stream hands a subscriber the current value, then one notice per real change.
TEST_F(StoreRecordsTest, StoreStreamsNotifyOncePerRealChange) {
    auto& store = Save::Store();
    // All recorders subscribe before the first change. None of them keeps the value handed over on
    // subscribing, which is why the lists below hold only later changes.
    Changes money(store.MoneyAsObservable());
    Changes popularity(store.PopularityAsObservable());
    Changes totalSales(store.TotalSalesAsObservable());
    Changes gem(store.GemAsObservable());
    Changes feverPoint(store.FeverPointAsObservable());
    Changes itemId(Save::StoreTables().ItemIdAsObservable(1));
    Changes amount(Save::StoreTables().AmountAsObservable(1));
    Changes floor(Save::StoreInteriors().FloorObservable());
    Changes mat(Save::StoreInteriors().MatObservable());
    Changes furniture(Save::StoreInteriors().FurnitureObservable());

    store.AddMoney(Money(50));
    // Adding 0 and setting an equal value are both written but change nothing, so each pair of
    // calls here yields one notice.
    store.AddMoney(Money(0));
    store.SetPopularity(Popularity(12));
    store.AddPopularity(Popularity(0));
    store.AddTotalSales(Money(40));
    store.SetTotalSales(Money(40));
    store.AddGem(Gem(3));
    store.SubtractGem(Gem(0));
    store.AddFeverPoint(FeverPoint(10));
    store.SetFeverPoint(FeverPoint(10));
    Save::StoreTables().SetItem(1, 9, 4, 1);
    // Repeating the whole item must not notify either the item stream or the amount stream.
    Save::StoreTables().SetItem(1, 9, 4, 1);
    Save::StoreInteriors().SetFloor(3);
    Save::StoreInteriors().SetMat(2);
    Save::StoreInteriors().SetFurniture(4);
    Save::StoreInteriors().SetFurniture(4);

    EXPECT_EQ(money.values, std::vector<Money>{Money(150)});
    EXPECT_EQ(popularity.values, std::vector<Popularity>{Popularity(12)});
    EXPECT_EQ(totalSales.values, std::vector<Money>{Money(40)});
    EXPECT_EQ(gem.values, std::vector<Gem>{Gem(3)});
    EXPECT_EQ(feverPoint.values, std::vector<FeverPoint>{FeverPoint(10)});
    EXPECT_EQ(itemId.values, std::vector<int32_t>{9});
    EXPECT_EQ(amount.values, std::vector<int32_t>{4});
    EXPECT_EQ(floor.values, std::vector<int32_t>{3});
    EXPECT_EQ(mat.values, std::vector<int32_t>{2});
    EXPECT_EQ(furniture.values, std::vector<int32_t>{4});

    // At the cap an addition is no change.
    store.SetMoney(Money(999'999'999));
    store.AddMoney(Money(1));
    // The two entries are 150 and 999'999'999; the addition at the cap adds no third.
    EXPECT_EQ(money.values.size(), 2u);
}

} // namespace
