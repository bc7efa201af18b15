/*
 * Checks when a customer's letter is shown, against a letter table of three rows written for the
 * purpose, and that the table numbers run from 1 to 6. The letter test is one sequence: each step
 * changes the rank or a cleared flag in the save and asks again.
 */
#include "store/StoreSaveUtility.h"

#include <gtest/gtest.h>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "store/StoreTableNumber.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::Scenes::Common::StoreRank;
using Korvane::Scripts::Scenes::Store::StoreSaveUtility;
using records_testing::RecordsFixture;

class StoreSaveUtilityTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
        // Letter 1 needs rank 1, letter 2 needs rank 3, and letter 3 needs rank 1 and letters 1
        // and 2. A 0 in the last two columns asks for no letter.
        Write("MasterData/letter_list.asset",
              "id,letter_customer_id,title_ja,title_en,message_ja,message_en,success_ja,success_en,failure_ja,"
              "failure_en,item_id,money,popularity,required_rank,required_letter_1,required_letter_2\n"
              "1,1,題,Title,本文,Text,成功,Yes,失敗,No,5,100,2,1,0,0\n"
              "2,1,題,Title,本文,Text,成功,Yes,失敗,No,5,100,2,3,0,0\n"
              "3,1,題,Title,本文,Text,成功,Yes,失敗,No,5,100,2,1,1,2\n");
    }
    static bool Visible(int id) { return StoreSaveUtility::IsLetterVisible(MD::Letter().GetData(id)); }
};

TEST_F(StoreSaveUtilityTest, ALetterShowsFromItsRankOnceTheLettersBeforeItAreFulfilled) {
    EXPECT_TRUE(Visible(1));
    EXPECT_FALSE(Visible(2)) << "rank 3 needed";
    EXPECT_FALSE(Visible(3)) << "letters 1 and 2 first";

    Save::Letters().SetCleared(1, true);
    EXPECT_FALSE(Visible(1)) << "a fulfilled letter does not come again";
    // One of its two required letters is not enough.
    EXPECT_FALSE(Visible(3));
    Save::Store().SetRank(StoreRank(3));
    EXPECT_TRUE(Visible(2));
    Save::Letters().SetCleared(2, true);
    EXPECT_TRUE(Visible(3));
    // A rank from a damaged file is only a number.
    Save::Store().SetRank(StoreRank(-4));
    // Letters 1 and 2 are both fulfilled by now, so only the rank hides letter 3: -4 is below the
    // 1 it needs.
    EXPECT_FALSE(Visible(3));
}

TEST(StoreTableNumberTest, TablesRunFrom1To6) {
    EXPECT_EQ(Korvane::Scripts::Scenes::Store::StoreTableNumber::Min, 1);
    EXPECT_EQ(Korvane::Scripts::Scenes::Store::StoreTableNumber::Max, 6);
    EXPECT_EQ(StoreTables::MaxTableCount, 6);
}

} // namespace
