#include "town/TownSaveUtility.h"

#include <gtest/gtest.h>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::Scenes::_03_Town::TownSaveUtility;
using Korvane::Scripts::Scenes::Common::ShopFriendship;
using Korvane::Scripts::Scenes::Common::StoreRank;
using records_testing::RecordsFixture;

class TownSaveUtilityTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
        // Recipe 14: a secret one that also asks for friendship 0.
        Write("MasterData/recipe_list.asset",
              "id,shop_id,no,name_ja,name_en,item_id,time,price,friendship,secret,material_id_1,material_id_2,"
              "material_id_3,material_amount_1,material_amount_2,material_amount_3\n"
              "12,1,1,タルト,Tart,5,10,0,0,0,9,0,0,2,0,0\n"
              "11,3,1,ハーブ,Herb,2,10,100,2,0,9,0,0,1,0,0\n"
              "14,3,2,リンゴ,Apple,9,10,100,0,1,1,0,0,1,0,0\n");
    }
    static bool Visible(int id) { return TownSaveUtility::IsRecipeVisible(MD::Recipe().GetData(id)); }
};

TEST_F(TownSaveUtilityTest, ARecipeShowsOnceItsShopsFriendshipIsHighEnough) {
    EXPECT_TRUE(Visible(12)) << "friendship 0 asks for nothing";
    EXPECT_FALSE(Visible(11));
    Save::Shops().SetFriendship(3, ShopFriendship(1));
    EXPECT_FALSE(Visible(11));
    Save::Shops().SetFriendship(3, ShopFriendship(2));
    EXPECT_TRUE(Visible(11));
    Save::Shops().SetFriendship(3, ShopFriendship(9));
    EXPECT_TRUE(Visible(11));
}

TEST_F(TownSaveUtilityTest, ASecretRecipeShowsOnlyAtTheTopRank) {
    Save::Store().SetRank(StoreRank(6));
    EXPECT_FALSE(Visible(14));
    Save::Store().SetRank(StoreRank(7));
    EXPECT_TRUE(Visible(14));
    Save::Store().SetRank(StoreRank(8));
    EXPECT_FALSE(Visible(14)) << "only the top rank itself";
}

} // namespace
