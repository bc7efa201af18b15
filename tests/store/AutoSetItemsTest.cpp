/*
 * Checks how StoreSaveUtility::AutoSetItems spreads the stored items over the store's tables. Each
 * test sets stocks and tables in the save, calls it once, then reads both back to see that no unit
 * is lost or doubled. PutOnTable adds units without taking them from the stock, so the total to
 * account for is the stock plus what the tables already held.
 */
#include <gtest/gtest.h>

#include <utility>

#include "data/save/Save.h"
#include "store/StoreFixture.h"
#include "store/StoreSaveUtility.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::Scenes::Store::StoreSaveUtility;

// Items 41, 42 and 43 differ only in their recipe use (2, 1, 0), so the recommendation order
// is 43, 42, 41 until a test changes their records.
class AutoSetItemsTest : public store_testing::StoreFixture {
protected:
    static std::pair<int, int> Table(int tableId) { return Save::StoreTables().GetItem(tableId); }
    static int Stock(int itemId) { return Save::Items().GetStock(itemId); }
};

TEST_F(AutoSetItemsTest, SellingTablesAreRefilledThenEmptyOnesGetTheBestOfTheRest) {
    // The shipped table stock: 5 units at level 1.
    Save::Store().SetTableLevel(TableLevel(3));
    auto& items = Save::Items();
    items.SetStock(41, 10);
    items.SetStock(42, 7);
    items.SetStock(43, 4);
    PutOnTable(2, 41, 2);

    StoreSaveUtility::AutoSetItems();
    EXPECT_EQ(Table(2), std::make_pair(41, 5)) << "its own item, up to the maximum";
    EXPECT_EQ(Table(1), std::make_pair(43, 4)) << "the better of the others, all of its stock";
    EXPECT_EQ(Table(3), std::make_pair(42, 5));
    // The 2 units already on the table count too: 10 + 2 - 5 = 7.
    EXPECT_EQ(Stock(41), 7);
    EXPECT_EQ(Stock(42), 2);
    EXPECT_EQ(Stock(43), 0);
    EXPECT_EQ(Save::StoreTables().GetCountToSell(1), 7) << "a fresh count-to-sell";
    EXPECT_TRUE(Save::StoreTables().IsEmpty(4)) << "a table above the table level stays empty";
}

TEST_F(AutoSetItemsTest, UnitsTheStorageCapWouldDropStayThePlayers) {
    Write("MasterData/table_stock_list.asset", "id,level,stock,price\n1,1,40,100\n");
    // There are 1029 units in all. Returning the table's 30 to a stock capped at 999 before taking
    // 40 would leave 959, not 989.
    Save::Items().SetStock(41, 999);
    PutOnTable(1, 41, 30);
    StoreSaveUtility::AutoSetItems();
    EXPECT_EQ(Table(1), std::make_pair(41, 40));
    EXPECT_EQ(Stock(41), 989) << "999 + 30 units, 40 of them on the table";
}

TEST_F(AutoSetItemsTest, ASellingTablesItemReachesAnEmptyTableOnceTheOthersAreUsedUp) {
    Save::Store().SetTableLevel(TableLevel(4));
    Save::Items().SetStock(41, 20);
    Save::Items().SetStock(42, 3);
    PutOnTable(1, 41, 5);
    StoreSaveUtility::AutoSetItems();
    EXPECT_EQ(Table(1), std::make_pair(41, 5));
    EXPECT_EQ(Table(2), std::make_pair(42, 3)) << "an item no table holds comes first";
    EXPECT_EQ(Table(3), std::make_pair(41, 5)) << "then the selling table's own item, from what is left";
    // Item 41 still has 15 units here, so a selling table's item goes to one more table, not to
    // all that are empty.
    EXPECT_TRUE(Save::StoreTables().IsEmpty(4)) << "nothing is left for the last table";
    EXPECT_EQ(Stock(41), 15);
    EXPECT_EQ(Stock(42), 0);
}

} // namespace
