/*
 * Checks the selling rules by calling StoreSaveUtility on the saved records, with no windows or
 * taps. A visit lowers a table's countdown; when it runs out, one unit is sold, the countdown
 * starts again, and money, popularity and energy are held as pending until they are collected.
 * Total sales grow at once, and the remainder of units towards the next popularity point is shared
 * by all tables. Further tests cover the fever, the customer intervals, the table size, storage,
 * letters and items without a master row. Most are tables of cases, and a case that needs clean
 * records begins with NextStart.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/TimeSpan.h"
#include "foundation/MessageSystem.h"
#include "store/FeverEndMessage.h"
#include "store/FeverStartMessage.h"
#include "store/Sales.h"
#include "store/StoreSaveUtility.h"
#include "store/StoreTableDisplayMax.h"
#include "store/StoreFixture.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using Korvane::Scripts::Scenes::Store::FeverEndMessage;
using Korvane::Scripts::Scenes::Store::FeverStartMessage;
using Korvane::Scripts::Scenes::Store::Sales;
using Korvane::Scripts::Scenes::Store::StoreSaveUtility;
using Korvane::Scripts::Scenes::Store::StoreTableDisplayMax;
using engine::TimeSpan;

class SaleRulesTest : public store_testing::StoreFixture {
protected:
    // Customer 1 makes each visit, so differences between cases come from the table, the rank, the
    // badges and the two flags.
    static Sales Visit(int tableId, bool fever = false, bool bonus = false) {
        return StoreSaveUtility::AttemptToSellFromTable(MD::Customer().GetData(1), tableId, 1, fever, bonus);
    }
};

TEST_F(SaleRulesTest, OnePurchaseStepAtATable) {
    struct Case {
        const char* name;
        // The items used differ in price and count: 42 costs 50 with count 3, 41 costs 120 with
        // count 4, 43 costs 100 with count 7, 44 costs 10 with count 20, and 46 costs 8 with count
        // 1.
        int itemId, amount, countLeft;  // table 1; countLeft -1 keeps the item's own count
        int rank, carried;
        // The customer badge divides the interval between customers, so 2 turns 1.5 s into 0.75 s.
        // Both badges enter the fever points of a sale.
        float customerBadge, feverBadge;
        bool fever, bonus;
        int visits;
        // the last visit's sale, then the records after it
        int money, popularity, energy, saleCount;
        // The countdown, amount and item are those of table 1 after the last visit; item 0 with
        // amount 0 means that the table is empty.
        int feverPoints, countAfter, amountAfter, itemAfter, customers, carriedAfter;
    };
    // Fever points are the customer interval times the count, cut to a whole number: at rank 1,
    // 2.7857143 x 3 = 8.36 gives 8 and x 7 = 19.5 gives 19. For count 20 the factor stops at 16,
    // so 44.57 gives 44. Popularity comes from the remainder: 9 carried plus 1 sold makes 10,
    // which gives one point and leaves 0.
    const Case cases[] = {
        {"count 3: a visit only counts down", 42, 5, -1, 1, 0, 1, 1, false, false, 1, 0, 0, 0, 0, 0, 2, 5, 42, 1, 0},
        {"count 3: the third visit sells one unit", 42, 5, -1, 1, 0, 1, 1, false, false, 3, 50, 0, 3, 1, 8, 3, 4, 42, 3, 1},
        {"count 3 in fever: the first visit sells, no fever points", 42, 5, -1, 1, 0, 1, 1, true, false, 1, 50, 0, 3, 1, 0, 3, 4, 42, 1, 1},
        {"price 120, count 4, rank 1: trunc(2.7857143 x 4)", 41, 5, -1, 1, 0, 1, 1, false, false, 4, 120, 0, 4, 1, 11, 4, 4, 41, 4, 1},
        {"a remainder of 9 gives a point", 46, 5, -1, 1, 9, 1, 1, false, false, 1, 8, 1, 1, 1, 2, 1, 4, 46, 1, 0},
        {"count 20: energy 10 and fever factor 16 per unit", 44, 5, 1, 1, 0, 1, 1, false, false, 1, 10, 0, 10, 1, 44, 20, 4, 44, 1, 1},
        {"rank 7, Customer x2: 0.75 s counted as 1 s", 43, 5, 1, 7, 0, 2, 1, false, false, 1, 100, 0, 7, 1, 7, 7, 4, 43, 1, 1},
        {"shipped badges, rank 4, count 7: single precision", 43, 5, 1, 4, 0, 1.25f, 1.5f, false, false, 1, 100, 0, 7, 1, 17, 7, 4, 43, 1, 1},
        {"a bonus customer takes the whole count and is not counted", 43, 5, -1, 1, 0, 1, 1, false, true, 1, 100, 0, 7, 1, 19, 7, 4, 43, 0, 1},
        {"the last unit empties the table", 46, 1, -1, 1, 0, 1, 1, false, false, 1, 8, 0, 1, 1, 2, 0, 0, 0, 1, 1},
        {"an empty table sells nothing and counts nobody", 0, 0, -1, 1, 0, 1, 1, false, false, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"rank 14 from a file reads as rank 7", 43, 5, 1, 14, 0, 1, 1, false, false, 1, 100, 0, 7, 1, 10, 7, 4, 43, 1, 1},
        {"rank 0 from a file reads as rank 1", 43, 5, 1, 0, 0, 1, 1, false, false, 1, 100, 0, 7, 1, 19, 7, 4, 43, 1, 1},
        {"a negative remainder from a file reads as 0", 46, 5, -1, 1, -5, 1, 1, false, false, 1, 8, 0, 1, 1, 2, 1, 4, 46, 1, 1},
        {"a huge remainder from a file gives one point at most", 46, 5, -1, 1, INT_MAX, 1, 1, false, false, 1, 8, 1, 1, 1, 2, 1, 4, 46, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBadges(c.customerBadge, c.feverBadge, 1);
        // Each row needs fresh records, or customers, fever points and pending sales would add up
        // from row to row. The references are taken after this call so that they belong to the new
        // start.
        NextStart();
        auto& store = Save::Store();
        auto& tables = Save::StoreTables();
        store.SetRank(StoreRank(c.rank));
        store.SetSellCountToPopularity(c.carried);
        if (c.itemId != 0) PutOnTable(1, c.itemId, c.amount);
        // This has to follow PutOnTable, which gives the table the item's own count and would
        // overwrite the value. A countdown of 1 makes the very next visit a sale.
        if (c.countLeft >= 0) tables.SetCountToSell(1, c.countLeft);

        Sales sale;
        // Each visit replaces the result, so the last one is compared. With count 3 the first two
        // visits yield an empty sale and the third sells.
        for (int i = 0; i < c.visits; ++i) sale = Visit(1, c.fever, c.bonus);

        EXPECT_EQ(sale, Sales(c.saleCount, Money(c.money), Popularity(c.popularity), Energy(c.energy)));
        EXPECT_EQ(store.GetFeverPoint().IntValue(), c.feverPoints);
        EXPECT_EQ(tables.GetCountToSell(1), c.countAfter);
        EXPECT_EQ(tables.GetItem(1), std::make_pair(c.itemAfter, c.amountAfter));
        EXPECT_EQ(Save::Log().GetCustomerCount(), c.customers);
        // The row without an item sells nothing, so its remainder is not compared.
        if (c.itemId != 0) {
            EXPECT_EQ(store.GetSellCountToPopularity(), c.carriedAfter);
        }
        // A table leaves the selling list as soon as its last unit is gone.
        EXPECT_EQ(tables.GetSellingTableIds(), c.itemAfter ? std::vector<int>{1} : std::vector<int>{});
    }
    EXPECT_TRUE(rt->errors().empty());
}

TEST_F(SaleRulesTest, ASaleWaitsForCollectionWhileTheTotalGrowsAtOnceAndTheRemainderCrossesTables) {
    auto& store = Save::Store();
    auto& holder = Save::SalesHolder();
    store.SetTableLevel(TableLevel(3));
    PutOnTable(1, 46, 10);
    PutOnTable(2, 45, 10);
    // Item 46 has count 1, so each of the nine visits sells: 9 x 8 = 72.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Visit(1).Money, Money(8));
    EXPECT_EQ(store.GetTotalSales(), Money(72));
    EXPECT_EQ(store.GetMoney(), Money(100)) << "the store's money waits for the coins";
    EXPECT_EQ(holder.GetCollectableMoneyAmount(), Money(72));
    EXPECT_EQ(holder.GetCollectablePopularityAmount(), Popularity(0)) << "nine units give no popularity";
    EXPECT_EQ(store.GetSellCountToPopularity(), 9);

    // Item 45 has count 2, so this visit just counts down and the next one sells.
    Visit(2);
    const Sales tenth = Visit(2);
    EXPECT_EQ(tenth, Sales(Money(30), Popularity(1), Energy(2))) << "the tenth unit anywhere gives the point";
    EXPECT_EQ(store.GetSellCountToPopularity(), 0);
    // Nine units of item 46 gave 1 energy each and the unit of item 45 gave 2, so 11 are pending.
    EXPECT_EQ(holder.GetCollectableEnergyAmount(), Energy(11));
    EXPECT_EQ(Save::Items().GetSoldCount(46), 9);
    EXPECT_EQ(Save::Items().GetSoldCount(45), 1);

    StoreSaveUtility::CollectSales(Money(50));
    EXPECT_EQ(store.GetMoney(), Money(150));
    // 72 + 30 = 102 were pending and 50 are already collected, so asking for 1000 brings the
    // remaining 52: 150 + 52 = 202.
    StoreSaveUtility::CollectSales(Money(1000));
    EXPECT_EQ(store.GetMoney(), Money(202)) << "no more than is pending";
    EXPECT_EQ(holder.GetCollectableMoneyAmount(), Money(0));
    StoreSaveUtility::CollectPopularity(Popularity(5));
    EXPECT_EQ(store.GetPopularity(), Popularity(1));
    EXPECT_EQ(holder.GetCollectablePopularityAmount(), Popularity(0));
}

TEST_F(SaleRulesTest, TheUpgradeCountGrowsOnlyWhileTheUpgradeIsUnlocked) {
    auto& items = Save::Items();
    PutOnTable(1, 41, 10);
    // Item 41 normally needs four visits, so the countdown is shortened to one. A sale restores
    // the full count, which is why it is set again before the second visit.
    Save::StoreTables().SetCountToSell(1, 1);
    Visit(1);
    EXPECT_EQ(items.GetSoldCount(41), 1);
    // A sale before the unlock is not made up for later: after the second sale the sold count is 2
    // but the upgrade count is 1.
    EXPECT_EQ(items.GetUpgradeSoldCount(41), 0);

    items.SetBonusEnabled(41, true);
    Save::DungeonStages().SetChallengeModeCleared(20, true);
    Save::StoreTables().SetCountToSell(1, 1);
    Visit(1);
    EXPECT_EQ(items.GetSoldCount(41), 2);
    EXPECT_EQ(items.GetUpgradeSoldCount(41), 1);
}

TEST_F(SaleRulesTest, CollectedEnergyStopsAtTheCap) {
    struct Case {
        const char* name;
        // The amount taken is the smaller of asked and pending, and it leaves the holder even if
        // the player has no room for it. From 40, collecting 30 stops at 50 and the other 20 are
        // gone; asking for 12 of 30 leaves 18 pending.
        int current, pending, collect;
        bool overLimit;
        int energyAfter, pendingAfter;
    };
    // The energy maximum is 50 here (Making badge 1, no energy bonus).
    const Case cases[] = {
        {"below the maximum", 10, 30, 30, false, 40, 0},
        {"across the maximum: the rest is lost", 40, 30, 30, false, 50, 0},
        {"at the maximum: all of it is lost", 50, 30, 30, false, 50, 0},
        {"more asked than pending", 10, 5, 30, false, 15, 0},
        {"part of what is pending", 10, 30, 12, false, 22, 18},
        {"past the maximum when allowed", 50, 30, 30, true, 80, 0},
        {"across 9999 when allowed", 9990, 30, 30, true, 9999, 0},
        {"at 9999 when allowed", 9999, 30, 30, true, 9999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextStart();
        Save::PlayerEnergy().Set(Energy(c.current));
        // The pending energy is put into the holder directly, so the case does not depend on any
        // sale.
        Save::SalesHolder().AddEnergy(Energy(c.pending));
        StoreSaveUtility::CollectEnergy(Energy(c.collect), c.overLimit);
        EXPECT_EQ(Save::PlayerEnergy().Get(), Energy(c.energyAfter));
        EXPECT_EQ(Save::SalesHolder().GetCollectableEnergyAmount(), Energy(c.pendingAfter));
    }
}

TEST_F(SaleRulesTest, AFeverStartsEmptyAndEndsWithTheHeldBackRewardPoints) {
    auto& store = Save::Store();
    auto& log = Save::Log();
    // The receivers write down the saved values at the moment of each message, which fixes the
    // order of steps inside the start and the end of a fever.
    std::vector<std::string> seen;
    auto started = MessageSystem::Receive<FeverStartMessage>().Subscribe([&](const FeverStartMessage&) {
        seen.push_back("start, points " + std::to_string(store.GetFeverPoint().IntValue()) + ", cool " +
                       std::to_string(static_cast<int>(store.GetFeverCoolTime().TotalSeconds())));
    });
    auto ended = MessageSystem::Receive<FeverEndMessage>().Subscribe([&](const FeverEndMessage&) {
        seen.push_back("end, points " + std::to_string(store.GetFeverPoint().IntValue()));
    });

    store.SetFeverPoint(FeverPoint(1000));
    EXPECT_FALSE(StoreSaveUtility::IsFever());
    StoreSaveUtility::StartFever();
    EXPECT_TRUE(StoreSaveUtility::IsFever());
    EXPECT_EQ(store.GetFeverTime(), TimeSpan::FromSeconds(15));
    // The message text below shows a cool time of 0, so the five minutes are set after the start
    // message has gone out, while the gauge is emptied before it.
    EXPECT_EQ(store.GetFeverCoolTime(), TimeSpan::FromMinutes(5));
    EXPECT_EQ(log.GetFeverCount(), 1);

    // Reward points are kept in the log during the fever and reach the gauge when it ends.
    log.SetRewardedFeverPoint(300);
    EXPECT_FALSE(StoreSaveUtility::CheckFeverEnd());
    // The whole 15 s are used up here; until then CheckFeverEnd returns false and changes nothing
    // that is checked.
    store.ProgressFeverTime(TimeSpan::FromSeconds(15));
    store.SetFeverPoint(FeverPoint(800));
    EXPECT_TRUE(StoreSaveUtility::CheckFeverEnd());
    // 800 + 300 would be 1100, so the gauge stops at its limit. The end message still saw 800, so
    // the held points are added after it is sent.
    EXPECT_EQ(store.GetFeverPoint(), FeverPoint(1000)) << "the gauge holds 1000";
    EXPECT_EQ(log.GetRewardedFeverPoint(), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"start, points 0, cool 0", "end, points 800"}));
    // The receivers refer to local variables of this test, so they have to be disposed before it
    // returns.
    started.Dispose();
    ended.Dispose();
}

TEST_F(SaleRulesTest, FeverTimeGrowsWithTheFeverTimeBonus) {
    // The row gives item 47 a FeverTime bonus of 6. It has to be written before NextStart, and it
    // counts once the item's bonus is enabled: 15 + 6 = 21 s.
    WriteItems("47,7,Dungeon1,笛,Flute,1,Other,1,5,1,4,FeverTime,6,0,0,説明,A flute.\n");
    NextStart();
    Save::Items().SetBonusEnabled(47, true);
    EXPECT_EQ(StoreSaveUtility::GetFeverTime(), TimeSpan::FromSeconds(21));
}

TEST_F(SaleRulesTest, CustomerIntervalsFollowTheRankAndTheCustomerBadge) {
    struct Case {
        int rank;
        float badge;
        float interval, fever, background;
    };
    // The background interval is five times the normal one: 1.5 x 5 = 7.5. The fever interval
    // ignores the rank and is 0.4 divided by the badge. Ranks below 1 read as 1 and ranks above 7
    // as 7.
    const Case cases[] = {
        {1, 1, 2.7857143f, 0.4f, 13.928572f},
        {7, 1, 1.5f, 0.4f, 7.5f},
        {7, 2, 0.75f, 0.2f, 3.75f},
        {-3, 1, 2.7857143f, 0.4f, 13.928572f},
        {14, 1, 1.5f, 0.4f, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        WriteBadges(c.badge, 1, 1);
        Save::Store().SetRank(StoreRank(c.rank));
        EXPECT_FLOAT_EQ(StoreSaveUtility::GetCustomerSpawnInterval(), c.interval);
        EXPECT_FLOAT_EQ(StoreSaveUtility::GetFeverCustomerSpawnInterval(), c.fever);
        EXPECT_FLOAT_EQ(StoreSaveUtility::GetBackgroundSaleInterval(), c.background);
    }
}

TEST_F(SaleRulesTest, TheDisplayMaximumAddsTenPerPlaythroughAndReadsTheNearestLevel) {
    Write("MasterData/table_stock_list.asset", "id,level,stock,price\n1,1,5,100\n2,2,8,200\n3,5,20,300\n4,9,40,0\n");
    // The reset makes the master data be read again, so the table just written is the one in use.
    MD::Reset();
    struct Case {
        int level, playCount, expected;
    };
    // The first playthrough adds nothing, the second adds 10, and the addition stops at 60: level
    // 2 gives 8 + 10 = 18 at count 2 and 8 + 60 = 68 at both 7 and 30. Level 7 is two away from
    // both 5 and 9 and takes 5, hence 20.
    const Case cases[] = {
        {1, 1, 5}, {2, 0, 8}, {2, 2, 18}, {2, 7, 68}, {2, 30, 68},
        {3, 1, 8} /* between 2 and 5: nearer 2 */, {4, 1, 20}, {7, 1, 20} /* a tie takes the lower */,
        {0, 1, 5}, {-40, 1, 5}, {1000, 1, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Save::Log().SetGameplayCount(c.playCount);
        EXPECT_EQ(StoreTableDisplayMax::Calculate(TableStockLevel(c.level)), c.expected);
        Save::Store().SetTableStockLevel(TableStockLevel(c.level));
        // Without an argument the level comes from the save, and both forms have to agree.
        EXPECT_EQ(StoreTableDisplayMax::Calculate(), c.expected);
    }
}

TEST_F(SaleRulesTest, TablesAndStorageTradeUnitsUpToTheStorageCap) {
    auto& items = Save::Items();
    items.SetStock(42, 20);
    StoreSaveUtility::SetTableItemFromStorage(1, 42, 8);
    EXPECT_EQ(Save::StoreTables().GetItem(1), std::make_pair(42, 8));
    // Filling a table also starts its countdown at the item's own count, 3 for item 42.
    EXPECT_EQ(Save::StoreTables().GetCountToSell(1), 3);
    EXPECT_EQ(items.GetStock(42), 12);

    StoreSaveUtility::SetTableItemFromStorage(1, 43, 1);
    // 12 left in storage plus the 8 from the table make 20 again.
    EXPECT_EQ(items.GetStock(42), 20) << "the table's units went back first";
    EXPECT_EQ(items.GetStock(43), 0);

    items.SetStock(43, 995);
    StoreSaveUtility::RemoveTableItemToStorage(1);
    EXPECT_EQ(items.GetStock(43), 996);
    PutOnTable(1, 43, 10);
    StoreSaveUtility::RemoveTableItemToStorage(1);
    // 996 + 10 would be 1006; the table is emptied all the same, so the 7 units above the cap are
    // lost.
    EXPECT_EQ(items.GetStock(43), 999) << "the storage holds 999";
    EXPECT_TRUE(Save::StoreTables().IsEmpty(1));
    // Taking back from an empty table is allowed and leaves the stock as it was.
    StoreSaveUtility::RemoveTableItemToStorage(1);
    EXPECT_EQ(items.GetStock(43), 999);
}

TEST_F(SaleRulesTest, BonusCustomersLettersAndInteriors) {
    auto& store = Save::Store();
    store.SetTableLevel(TableLevel(2));
    PutOnTable(1, 46, 5);
    PutOnTable(2, 45, 5);
    EXPECT_FALSE(StoreSaveUtility::CanSpawnBonusCustomer()) << "before the tutorial is over";
    FinishTutorial();
    EXPECT_TRUE(StoreSaveUtility::CanSpawnBonusCustomer());
    StoreSaveUtility::ResetBonusCustomerCoolTime();
    EXPECT_EQ(store.GetBonusCustomerCoolTime(), TimeSpan::FromMinutes(120));
    EXPECT_FALSE(StoreSaveUtility::CanSpawnBonusCustomer());
    // The wait is cleared first, so the refusal below can come only from the number of selling
    // tables.
    store.SetBonusCustomerCoolTime(TimeSpan::Zero());
    Save::StoreTables().RemoveItem(2);
    EXPECT_FALSE(StoreSaveUtility::CanSpawnBonusCustomer()) << "one selling table is not enough";

    // Interiors 8 and 3 (rank 1) are bought and not new on a new game; 6 (rank 2) is new.
    auto& interiors = Save::StoreInteriors();
    for (int id : {8, 3}) interiors.SetNew(id, false);
    EXPECT_FALSE(StoreSaveUtility::IsInteriorVisible(MD::Interior().GetData(6)));
    EXPECT_FALSE(StoreSaveUtility::NewInteriorExists()) << "the new one is above the rank";
    store.SetRank(StoreRank(2));
    // Interior 6 was new all along; raising the rank to 2 is what makes it visible and lets it
    // count.
    EXPECT_TRUE(StoreSaveUtility::NewInteriorExists());
    interiors.SetNew(6, false);
    EXPECT_FALSE(StoreSaveUtility::NewInteriorExists());

    auto& letters = Save::Letters();
    // Being new is not enough: a letter has to be both new and posted, so posting letter 2 turns
    // the answer to true and clearing its new mark turns it back.
    for (int id : {4, 2, 7}) letters.SetNew(id, true);
    EXPECT_FALSE(StoreSaveUtility::NewLetterExists()) << "new but not in the mailbox";
    letters.SetPosted(2, true);
    EXPECT_TRUE(StoreSaveUtility::NewLetterExists());
    letters.SetNew(2, false);
    EXPECT_FALSE(StoreSaveUtility::NewLetterExists());

    const auto& letter = MD::Letter().GetData(2);
    StoreSaveUtility::OnLetterFailure(letter);
    EXPECT_FALSE(letters.IsPosted(2));
    EXPECT_FALSE(letters.IsCleared(2));
    // A failure takes the letter out of the mailbox without clearing it, so it is posted again
    // before the success is tried.
    letters.SetPosted(2, true);
    const Money before = store.GetMoney();
    StoreSaveUtility::OnLetterSuccess(letter);
    EXPECT_TRUE(letters.IsCleared(2));
    EXPECT_FALSE(letters.IsPosted(2));
    EXPECT_EQ(store.GetMoney(), before + letter.RewardMoney()) << "the reward money goes straight to the store";
    // Unlike the money, the popularity of a letter waits in the holder, so the store's own
    // popularity is still 0.
    EXPECT_EQ(Save::SalesHolder().GetCollectablePopularityAmount(), letter.RewardPopularity());
    EXPECT_EQ(store.GetPopularity(), Popularity(0));
}

TEST_F(SaleRulesTest, ATableWithAnItemTheTablesLackCountsAsEmptyAndIsReportedOnce) {
    // A save moved from another version: item 500 has no row here.
    auto& tables = Save::StoreTables();
    auto& store = Save::Store();
    store.SetTableLevel(TableLevel(6));
    struct Rule {
        const char* name;
        // True for rules that look at all tables, which come upon both unknown items; the others
        // touch table 1 alone and leave table 2 as it is.
        bool seesEveryTable;
        // A plain function pointer takes only lambdas without captures, so the rules work through
        // static calls and the saved records.
        void (*run)();
    };
    const Rule rules[] = {
        {"a purchase", false, [] { EXPECT_EQ(Visit(1), Sales()); }},
        {"the sale itself", false, [] { EXPECT_EQ(StoreSaveUtility::SellItemFromTable(1, 1, false), Sales()); }},
        {"taking the units back", false, [] { StoreSaveUtility::RemoveTableItemToStorage(1); }},
        {"the bonus customer's check", true, [] { EXPECT_FALSE(StoreSaveUtility::CanSpawnBonusCustomer()); }},
        {"the background sale", true, [] {
             StoreSaveUtility::StartBackgroundSale();
             EXPECT_EQ(Save::BackgroundSale().GetSaleTime(), TimeSpan::FromSeconds(13.928572f * 6.0f))
                 << "table 3 alone";
             // The rule runs twice, so the background sale is ended to let the second run start
             // one afresh.
             Save::BackgroundSale().End();
         }},
        {"the automatic filling", true, [] { StoreSaveUtility::AutoSetItems(); }},
    };
    // Before the tutorial is over the bonus check refuses anyway, and its result would say nothing
    // about the tables.
    FinishTutorial();
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.name);
        // Clears the lines left by the rule before, so that the counts below start from zero.
        rt->TakeErrors();
        // The rules empty these tables, so all three are filled again for each one: two with ids
        // that have no row and table 3 with a known item.
        tables.SetItem(1, 500, 12, 3);
        tables.SetItem(2, 9999, 3, 3);
        tables.SetItem(3, 46, 5, 1);
        // With time left to wait, the bonus check could refuse for that reason and not for the
        // single table left selling.
        store.SetBonusCustomerCoolTime(TimeSpan::Zero());
        EXPECT_NO_THROW(rule.run());
        EXPECT_TRUE(tables.IsEmpty(1));
        EXPECT_EQ(tables.IsEmpty(2), rule.seesEveryTable);
        const std::size_t lines = rule.seesEveryTable ? 2 : 1;
        EXPECT_EQ(rt->errors().size(), lines) << "one line per emptied table";
        // The first run has already emptied the tables, so the second finds nothing unknown and
        // adds no line.
        EXPECT_NO_THROW(rule.run());
        EXPECT_EQ(rt->errors().size(), lines) << "reported once";
        // The known item has to survive both runs of each rule, which shows that the clearing is
        // limited to unknown items.
        EXPECT_EQ(Save::StoreTables().GetItem(3).first, 46);
        tables.RemoveItem(3);
    }
}

} // namespace
