/*
 * Checks the item and recipe records reached through Save: stock, counters, flags and the date
 * stamp. Stock and visibility are linked, since a gain in stock also makes the item visible, while
 * the counters only have limits. Loading goes through a container whose keys join a prefix to the
 * item id.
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
using SaveValue::SaveValueContainer;

class ItemRecordsTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
    }
};

TEST_F(ItemRecordsTest, StockStaysWithin0And999AndOnlyAGainDiscoversTheItem) {
    auto& items = Save::Items();
    items.AddStock(9, 0);
    items.SubtractStock(9, 3);
    EXPECT_FALSE(items.IsVisible(9));
    EXPECT_EQ(items.GetStock(9), 0);

    items.AddStock(9, 5);
    EXPECT_TRUE(items.IsVisible(9));
    items.SetStock(9, 995);
    // 995 + 10 is 1005, cut to 999; further down, 1 - 3 is raised to 0.
    items.AddStock(9, 10);
    EXPECT_EQ(items.GetStock(9), 999);
    items.SetStock(9, 1);
    items.SubtractStock(9, 3);
    EXPECT_EQ(items.GetStock(9), 0);

    items.SetStock(2, 0);
    EXPECT_FALSE(items.IsVisible(2)) << "setting no stock does not discover";
    items.SetStock(2, 4);
    EXPECT_TRUE(items.IsVisible(2));
    items.SetVisible(2, false);
    // Stock falls from 4 to 3 and the item stays hidden, so having stock left does not reveal it;
    // a gain is needed.
    items.SubtractStock(2, 1);
    EXPECT_FALSE(items.IsVisible(2));
}

TEST_F(ItemRecordsTest, CountsStopAt99999) {
    auto& items = Save::Items();
    items.SetGetCount(5, 99'990);
    items.AddGetCount(5, 20);
    items.SetSoldCount(5, 99'999);
    items.AddSoldCount(5, 1);
    items.AddUpgradeSoldCount(5, 150'000);
    EXPECT_EQ(items.GetGetCount(5), 99'999);
    EXPECT_EQ(items.GetSoldCount(5), 99'999);
    EXPECT_EQ(items.GetUpgradeSoldCount(5), 99'999);
    // Adding accepts a negative amount: 99,999 - 200,000 falls below zero and ends at 0.
    items.AddSoldCount(5, -200'000);
    EXPECT_EQ(items.GetSoldCount(5), 0);
}

TEST_F(ItemRecordsTest, BonusFlagsAndTheDeliveryStamp) {
    auto& items = Save::Items();
    EXPECT_EQ(items.GetUpdatedDate(1), DateTime::MinValue());
    items.SetUpdatedDate(1);
    // This equality needs a clock that stands still between the stamp and the check.
    EXPECT_EQ(items.GetUpdatedDate(1), clock().UtcNow());
    items.SetBonusEnabled(1, true);
    items.SetBonusUpgradeEnabled(2, true);
    EXPECT_TRUE(items.IsBonusEnabled(1));
    EXPECT_FALSE(items.IsBonusUpgradeEnabled(1));
    EXPECT_TRUE(items.IsBonusUpgradeEnabled(2));
}

TEST_F(ItemRecordsTest, AFileFromAnotherItemTableLoadsWhatStillHasARow) {
    // Item 3 is not in this table any more; item 1 is new since the file was written.
    SaveValueContainer file;
    // With no row for item 3, this entry is dropped on load and does not come back on the next
    // export.
    file.Add("stk_3", int32_t{40});
    file.Add("stk_9", int32_t{12});
    file.Add("vis_9", true);
    Save::Items().ImportFrom(file);
    EXPECT_EQ(Save::Items().GetStock(9), 12);
    EXPECT_TRUE(Save::Items().IsVisible(9));
    // The file has no key for item 1, so its stock is 0 and the load still goes through.
    EXPECT_EQ(Save::Items().GetStock(1), 0);
    EXPECT_FALSE(Exported(Save::Items()).Entries().Contains("stk_3"));
}

TEST_F(ItemRecordsTest, RecipesStartUnboughtAndNew) {
    auto& recipes = Save::Recipes();
    EXPECT_FALSE(recipes.IsPurchased(11));
    EXPECT_TRUE(recipes.IsNew(11));
    recipes.SetPurchased(11, true);
    recipes.SetNew(11, false);
    EXPECT_TRUE(recipes.IsPurchased(11));
    EXPECT_FALSE(recipes.IsNew(11));
    // The flags are kept per recipe, so buying 11 leaves 12 unbought.
    EXPECT_FALSE(recipes.IsPurchased(12));
}

} // namespace
