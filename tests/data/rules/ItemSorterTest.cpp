/*
 * Checks the orders that ItemSorter gives a list of items, from single-key sorts to the weighted
 * recommendation. The fixture writes nine items whose table order differs from their id order, so
 * ties kept in table order can be told from ties settled by id. The tests set stock, sales, dates
 * and bonus flags in the save records and then compare the sorted ids. Sorting reads those records
 * as well as the master rows, so they must be set before the sort.
 */
#include "data/rules/ItemSorter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/rules/ItemSort.h"
#include "data/rules/ItemSortExtensions.h"
#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "engine/core/KeyNotFoundException.h"
#include "foundation/StringExtensions.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::MasterData::ItemData;
using Korvane::Scripts::MasterData::MD;
using records_testing::RecordsFixture;

class ItemSorterTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
        // id, price, bonus norm, upgrade dungeon, recipe use. The shipped display maximum is 5.
        Write("MasterData/item_list.asset",
              "id,no,how_to_get,name_ja,name_en,rarity,category,customer,price,count_to_sell,bonus_norm,"
              "bonus_category,bonus_value,upgrade_dungeon,material,description_ja,description_en\n" +
                  Row(63, 10, 10, 0, 1) + Row(68, 10, 10, 0, 1) + Row(65, 10, 0, 0, 2) + Row(62, 10, 10, 0, 1) +
                  Row(64, 10, 10, 20, 1) + Row(67, 50, 10, 0, 1) + Row(61, 10, 10, 0, 1) + Row(69, 10, 0, 0, 0) +
                  Row(66, 10, 10, 0, 0));
    }
    // Only the columns that an order can depend on vary. The number column is 1 in every row, so
    // it cannot decide a comparison.
    static std::string Row(int id, int price, int norm, int upgradeDungeon, int material) {
        return std::to_string(id) + ",1,Dungeon1,品,Item,1,Other,1," + std::to_string(price) + ",1," +
               std::to_string(norm) + ",Energy,1," + std::to_string(upgradeDungeon) + "," + std::to_string(material) +
               ",説明,Text.\n";
    }

    // The list holds pointers to the table's rows, not copies, and keeps the table order.
    static IItemSorter::ItemList All() {
        IItemSorter::ItemList items;
        for (const ItemData& item : MD::Item().GetAllData()) items.push_back(&item);
        return items;
    }
    static std::vector<int> Ids(const IItemSorter::ItemList& items) {
        std::vector<int> ids;
        for (const ItemData* item : items) ids.push_back(item->Id());
        return ids;
    }
    static std::vector<int> Sorted(ItemSort sort) { return Ids(ItemSorter::GetSortedItems(All(), sort)); }
};

TEST_F(ItemSorterTest, TheSimpleOrdersAreStable) {
    auto& items = Save::Items();
    // Table order: 63 68 65 62 64 67 61 69 66; prices 10 except 67 (50).
    for (int id : {63, 68, 65, 62, 64, 67, 61, 69, 66}) items.SetStock(id, 4);
    items.SetStock(65, 9);
    items.SetStock(61, 1);
    // Moving the clock before each date keeps the dates apart: 62 is newer than the untouched
    // items and 69 is newer still.
    clock().AdvanceSeconds(10);
    items.SetUpdatedDate(62);
    clock().AdvanceSeconds(10);
    items.SetUpdatedDate(69);

    struct Case {
        ItemSort sort;
        std::vector<int> ids;
    };
    // Price puts the dearest item, 67, first and PriceDescending puts it last, the reverse of what
    // the names suggest. Equal prices keep table order in both, so one list is not the mirror of
    // the other. No goes by id, as the number column is the same everywhere.
    const Case cases[] = {
        {ItemSort::New, {69, 62, 63, 68, 65, 64, 67, 61, 66}},
        {ItemSort::Price, {67, 63, 68, 65, 62, 64, 61, 69, 66}},
        {ItemSort::PriceDescending, {63, 68, 65, 62, 64, 61, 69, 66, 67}},
        {ItemSort::Stock, {65, 63, 68, 62, 64, 67, 69, 66, 61}},
        {ItemSort::No, {61, 62, 63, 64, 65, 66, 67, 68, 69}},
        {ItemSort::NoDescending, {69, 68, 67, 66, 65, 64, 63, 62, 61}},
    };
    const auto input = All();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sort));
        EXPECT_EQ(Sorted(c.sort), c.ids);
    }
    EXPECT_EQ(Ids(input), Ids(All())) << "the input is left as it is";
    // An empty list is valid input and gives an empty list.
    EXPECT_TRUE(ItemSorter::GetSortedItems({}, ItemSort::Recommendation).empty());
}

TEST_F(ItemSorterTest, RecommendationWeighsBonusStateProgressRecipesTableValueAndId) {
    auto& items = Save::Items();
    for (const ItemData* item : All()) items.SetStock(item->Id(), 3);
    items.SetSoldCount(61, 8);  // 8 of 10
    for (int id : {62, 66, 67, 68}) items.SetSoldCount(id, 2);  // 2 of 10
    // Without the cap these items would count as 10 x 100 = 1000 and pass 67, which is worth 150.
    items.SetStock(62, 100);  // above the display maximum of 5: worth 10 x 5, less than 67's 50 x 3
    items.SetStock(68, 100);
    items.SetBonusEnabled(63, true);  // no upgrade to reach: nothing left to earn
    items.SetBonusEnabled(64, true);  // its upgrade is open and half sold
    Save::DungeonStages().SetChallengeModeCleared(20, true);
    // 5 of 10 is a better ratio than the 2 of 10 of item 62, yet 64 still comes later, because the
    // bonus state is compared before the progress.
    items.SetUpgradeSoldCount(64, 5);

    // 61 by progress; 66 by recipe use; 67 by table value; 62 before 68 by id; 69 before 65 (both
    // 0 / 0, which sorts below every ratio) by recipe use; then 64 (state 1) and 63 (state 2).
    EXPECT_EQ(Sorted(ItemSort::Recommendation), (std::vector<int>{61, 66, 67, 62, 68, 69, 65, 64, 63}));

    // Moves 64 from state 1 to state 2, level with 63, and the lower id then goes first.
    items.SetBonusUpgradeEnabled(64, true);
    // A plain 5 / 0 would be infinite and lift 69 to the top; its place must not change.
    items.SetSoldCount(69, 5);
    EXPECT_EQ(Sorted(ItemSort::Recommendation), (std::vector<int>{61, 66, 67, 62, 68, 69, 65, 63, 64}))
        << "an upgraded bonus has nothing left to earn; a norm of 0 stays 0 / 0 whatever was sold";
}

TEST_F(ItemSorterTest, LabelsAndUnknownOrders) {
    EXPECT_EQ(ItemSortExtensions::GetName(ItemSort::Recommendation),
              Korvane::StringExtensions::Localized("ItemSort/Recommendation"));
    // The seven orders are numbered 0 to 6, which makes 7 the first value that has to throw, both
    // for sorting and for the label.
    for (int sort = 0; sort <= 6; ++sort) {
        EXPECT_NE(ItemSortExtensions::GetName(static_cast<ItemSort>(sort)), "NULL") << sort;
    }
    EXPECT_THROW(ItemSorter::GetSortedItems(All(), static_cast<ItemSort>(7)), engine::KeyNotFoundException);
    EXPECT_THROW(ItemSortExtensions::GetName(static_cast<ItemSort>(7)), engine::KeyNotFoundException);
}

} // namespace
