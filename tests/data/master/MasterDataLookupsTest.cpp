/*
 * Checks the lookups and derived values that individual master data tables add on top of plain
 * access by id. Each fixture test writes the sheets it needs, reads them through the MD accessors
 * and compares ids or computed values with the numbers in the sheet text. A loaded table is kept,
 * so a test that needs a second version of the same sheet must call MD::Reset first. Filters
 * answer with an empty list when nothing matches, while single-row lookups answer with null or an
 * exception depending on the table, and the tests pin down which.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/master/types/HowToGetTypeExtensions.h"
#include "data/master/types/InteriorCategoryExtensions.h"
#include "data/master/types/MonsterAttackEffectExtensions.h"
#include "data/master/types/RewardBonusCategoryExtension.h"
#include "engine/l10n/Localization.h"
#include "engine/core/KeyNotFoundException.h"
#include "tests/data/master/MasterDataFixture.h"

namespace {

using namespace Korvane::Scripts::MasterData;
using namespace Korvane::Scripts::Scenes::Common;
using master_data_testing::ItemHeader;
using master_data_testing::ItemRow;

class MasterDataLookupsTest : public master_data_testing::MasterDataFixture {};

// Reduces a result to its ids in the order returned, so one comparison checks both which rows were
// chosen and how they are ordered. The pointers must not be null.
template <class T>
std::vector<int> Ids(const std::vector<const T*>& rows) {
    std::vector<int> ids;
    for (const T* row : rows) ids.push_back(row->Id());
    return ids;
}

TEST_F(MasterDataLookupsTest, ShopItemsAreTheTownShopsItemsInSheetOrder) {
    Write("MasterData/item_list.asset", std::string(ItemHeader) + ItemRow(1, "Shop2") + ItemRow(2, "Dungeon7") +
                                            ItemRow(3, "Shop1") + ItemRow(4, "Invalid") + ItemRow(5, "Shop4") +
                                            ItemRow(6, "11"));
    // Row 6 gives its source as the number 11, which counts as a shop just like the named ones.
    // The dungeon row 2 and the Invalid row 4 drop out.
    EXPECT_EQ(Ids(MD::Item().GetShopItems()), (std::vector<int>{1, 3, 5, 6}));
}

// Shows which kinds scale with the multiplier and what the upgrade does to them. Energy 3 x 1.5 is
// 4.5 and is cut to 4, yet upgraded it gives 9, so the doubling happens before the fraction is
// dropped. PartyHp 10 x 1.5 is multiplied by five when upgraded, giving 75. FeverTime, ItemDrop
// and Soldier ignore the multiplier: FeverTime 2 x 3.0 stays 2. Invalid uses the multiplier but
// gains nothing from the upgrade, so 4.5 becomes 4.
TEST_F(MasterDataLookupsTest, ItemBonusAmountsByKind) {
    struct Case {
        const char* kind;
        int value;
        float multiplier;
        bool upgraded;
        int expected;
    };
    const std::vector<Case> cases = {
        {"Energy", 3, 1.5f, false, 4},      {"Energy", 3, 1.5f, true, 9},       {"FeverTime", 1, 2.0f, true, 2},
        {"FeverTime", 2, 3.0f, false, 2},   {"ItemDrop", 1, 2.0f, true, 3},     {"ItemDrop", 1, 2.0f, false, 1},
        {"PartyHp", 10, 1.5f, true, 75},    {"PartyAttack", 3, 2.5f, false, 7}, {"HelpSkipTime", 2, 1.5f, true, 6},
        {"Soldier", 1, 6.0f, true, 1},      {"Invalid", 3, 1.5f, true, 4},
    };
    std::string sheet(ItemHeader);
    // Puts all cases into one sheet because the table is read only once. Case i gets id i + 1,
    // which the loop below uses to find it again.
    for (std::size_t i = 0; i < cases.size(); ++i) sheet += ItemRow(static_cast<int>(i) + 1, "Dungeon1", cases[i].kind, cases[i].value);
    Write("MasterData/item_list.asset", sheet);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(MD::Item().GetData(static_cast<int>(i) + 1).GetMultipliedBonusValue(c.multiplier, c.upgraded), c.expected)
            << c.kind << " " << c.value << " x " << c.multiplier << (c.upgraded ? " upgraded" : "");
    }
}

// The price 1,200,000,000 fits the integer column but exceeds the money limit, so it is held at
// 999,999,999 instead of failing the load. The price text groups digits by thousands and adds the
// unit in a smaller size.
TEST_F(MasterDataLookupsTest, ItemPriceIsClampedMoney) {
    Write("MasterData/item_list.asset", std::string(ItemHeader) + ItemRow(1, "Dungeon1", "Energy", 1, 1, "1200000000") +
                                            ItemRow(2, "Dungeon1", "Energy", 1, 1, "1234"));
    EXPECT_EQ(MD::Item().GetData(1).Price().IntValue(), 999'999'999);
    EXPECT_EQ(MD::Item().GetData(2).GetPriceText(), "1,234<size=-4>G</size>");
    // ItemRow writes 0 for both upgrade_dungeon and material, and an item with these values can't
    // have its bonus upgraded.
    EXPECT_FALSE(MD::Item().GetData(2).CanUpgradeBonus());
}

// The three material ids come first and their three amounts follow as a separate group, so a
// material is paired with its amount by slot number.
constexpr const char* RecipeHeader =
    "id,shop_id,no,name_ja,name_en,item_id,time,price,friendship,secret,material_id_1,material_id_2,material_id_3,"
    "material_amount_1,material_amount_2,material_amount_3\n";

TEST_F(MasterDataLookupsTest, RecipesByItemAndShopAndTheirMaterials) {
    Write("MasterData/recipe_list.asset", std::string(RecipeHeader) +
                                              "5,2,1,剣,Sword,40,60,1500,1,1,11,0,12,2,0,3\n"
                                              "2,1,1,茶,Tea,41,10,0,0,2,2,0,0,2,0,0\n"
                                              "9,2,2,剣2,Sword II,40,90,0,0,0,11,0,0,4,0,0\n");
    const auto& recipes = MD::Recipe();
    // Recipes 5 and 9 both make item 40. The lookup by item returns the first in sheet order.
    EXPECT_EQ(recipes.GetDataByItemId(40).Id(), 5);
    EXPECT_THROW(recipes.GetDataByItemId(99), engine::KeyNotFoundException);
    EXPECT_EQ(Ids(recipes.GetDataByShopId(2)), (std::vector<int>{5, 9}));
    // A shop without recipes gives an empty list, unlike the lookup by item, which throws for an
    // unknown item.
    EXPECT_TRUE(recipes.GetDataByShopId(3).empty());

    const RecipeData& sword = recipes.GetData(5);
    // The slots of recipe 5 are 11, 0, 12 with amounts 2, 0, 3. The slot with material 0 is
    // skipped, and 12 keeps the amount of its own slot, so the pairs are (11, 2) and (12, 3).
    const auto materials = sword.GetMaterials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0], (std::pair<int, int>{11, 2}));
    EXPECT_EQ(materials[1], (std::pair<int, int>{12, 3}));
    EXPECT_TRUE(sword.IsSecret());
    EXPECT_FALSE(recipes.GetData(2).IsSecret());  // "2" is not secret
    EXPECT_EQ(sword.Time().TotalSeconds(), 60.0);
    EXPECT_EQ(sword.Price().IntValue(), 1500);
    EXPECT_TRUE(sword.UnlockFriendship() == ShopFriendship(1));
    EXPECT_EQ(sword.Name(), "剣");  // the default language is Japanese
}

// Rank 6 sits in the row with id 16, so the two keys can't be confused. GetRankData and
// GetNextRankData search the rank column, while GetData goes by id and throws for 6.
TEST_F(MasterDataLookupsTest, StoreRanksByRankColumnAndById) {
    Write("MasterData/store_rank_list.asset", "id,rank,sales,popularity,title_ja,title_en\n"
                                              "1,1,0,0,小さな店,Little\n"
                                              "16,6,100,50,六,Six\n"
                                              "7,7,200,90,七,Seven\n");
    const auto& ranks = MD::StoreRank();
    ASSERT_NE(ranks.GetRankData(StoreRank(6)), nullptr);
    EXPECT_EQ(ranks.GetRankData(StoreRank(6))->Id(), 16);
    EXPECT_EQ(ranks.GetNextRankData(StoreRank(6))->Id(), 7);
    // Rank 7 is the last one in the sheet, so there is no next row. The result is null, and
    // callers have to check for it, as they must for the absent rank 3 below.
    EXPECT_EQ(ranks.GetNextRankData(StoreRank(7)), nullptr);
    EXPECT_EQ(ranks.GetRankData(StoreRank(3)), nullptr);
    EXPECT_THROW(ranks.GetData(6), engine::KeyNotFoundException);
    EXPECT_EQ(ranks.GetData(7).Popularity().IntValue(), 90);
    EXPECT_EQ(ranks.GetData(7).Sales().IntValue(), 200);
}

TEST_F(MasterDataLookupsTest, TableLevelsAndStock) {
    Write("MasterData/table_upgrade_list.asset", "id,level,amount,price\n1,1,1,300\n2,2,2,1300000000\n");
    Write("MasterData/table_stock_list.asset", "id,level,stock,price\n1,1,5,100\n2,2,8,0\n");
    EXPECT_EQ(MD::TableUpgrade().GetAmount(TableLevel(2)), 2);
    EXPECT_EQ(MD::TableUpgrade().GetPrice(TableLevel(1)).IntValue(), 300);
    // The sheet says 1,300,000,000, and the price is held at the money limit.
    EXPECT_EQ(MD::TableUpgrade().GetPrice(TableLevel(2)).IntValue(), 999'999'999);
    // A level that has no row throws, in the upgrade table and in the stock table alike. Callers
    // have to keep to the levels in the sheet.
    EXPECT_THROW(MD::TableUpgrade().GetAmount(TableLevel(3)), engine::KeyNotFoundException);
    EXPECT_EQ(MD::TableStock().GetStock(TableStockLevel(2)), 8);
    EXPECT_EQ(MD::TableStock().GetPrice(TableStockLevel(1)).IntValue(), 100);
    EXPECT_THROW(MD::TableStock().GetStock(TableStockLevel(21)), engine::KeyNotFoundException);
}

TEST_F(MasterDataLookupsTest, InteriorsByCategory) {
    Write("MasterData/interior_list.asset", "id,no,category,price,name_ja,name_en,rank,icon_filename\n"
                                            "1,1,Furniture,0,棚,Shelf,1,icon_a\n"
                                            "2,1,WallPaper,0,壁,Wall,1,icon_b\n"
                                            "3,2,Furniture,500,時計,Clock,3,icon_c\n");
    // Matching rows need not be adjacent: the wallpaper in row 2 lies between the two furniture
    // rows and is left out.
    EXPECT_EQ(Ids(MD::Interior().GetDataWithCategory(Types::InteriorCategory::Furniture)), (std::vector<int>{1, 3}));
    EXPECT_TRUE(MD::Interior().GetDataWithCategory(Types::InteriorCategory::Mat).empty());
    EXPECT_EQ(MD::Interior().GetData(3).IconFileName(), "icon_c");
    EXPECT_EQ(MD::Interior().GetData(3).Rank().IntValue(), 3);
}

TEST_F(MasterDataLookupsTest, CustomerLinesAndLetters) {
    Write("MasterData/customer_message_list.asset", "id,customer_id,category,message_ja,message_en\n"
                                                    "1,3,Buy,買う,Buy A\n"
                                                    "2,2,Buy,買う,Other\n"
                                                    "3,3,Enter,来た,Hello\n"
                                                    "4,3,2,買う2,Buy B\n");
    // Both conditions must hold. Row 2 has the right category but belongs to customer 2, and row 3
    // is customer 3 with another category. Row 4 matches because its category 2 is the number of
    // Buy.
    EXPECT_EQ(Ids(MD::CustomerMessage().GetDataByCategory(3, Types::CustomerMessageCategory::Buy)),
              (std::vector<int>{1, 4}));
    EXPECT_TRUE(MD::CustomerMessage().GetDataByCategory(3, Types::CustomerMessageCategory::Exit).empty());

    Write("MasterData/letter_list.asset",
          "id,letter_customer_id,title_ja,title_en,message_ja,message_en,success_ja,success_en,failure_ja,failure_en,"
          "item_id,money,popularity,required_rank,required_letter_1,required_letter_2\n"
          "1,1,題,Title,本文,Body,成功,Yes,失敗,No,48,1500000000,3,2,0,0\n"
          "2,1,題,Title,本文,Body,成功,Yes,失敗,No,48,10,3,2,1,0\n");
    const LetterData& letter = MD::Letter().GetData(1);
    // Zeros stay in this list, unlike the empty material slots of a recipe. The list has two
    // entries here even when no letter is required, so its size says nothing about how many are.
    EXPECT_EQ(letter.RequiredLetterIds(), (std::vector<int>{0, 0}));
    EXPECT_EQ(MD::Letter().GetData(2).RequiredLetterIds(), (std::vector<int>{1, 0}));
    // The reward of 1,500,000,000 in the sheet is cut to the money limit.
    EXPECT_EQ(letter.RewardMoney().IntValue(), 999'999'999);
    EXPECT_EQ(letter.RewardPopularity().IntValue(), 3);
    EXPECT_EQ(letter.RequiredRank().IntValue(), 2);
}

constexpr const char* StageHeader = "id,dungeon_id,stage,name_ja,name_en,energy_cost,mob,mini_boss,boss\n";

// Dungeon 4 has stages 1, 2 and 3 in the rows with ids 1, 3 and 4, and a row of dungeon 5 lies
// between them. Stage numbers and row ids therefore differ from stage 2 on, and the expected
// values below are ids.
TEST_F(MasterDataLookupsTest, DungeonStagesWrapAroundTheirNumbers) {
    Write("MasterData/dungeon_stage_list.asset", std::string(StageHeader) +
                                                     "1,4,1,一,One,5,3,1,1\n"
                                                     "2,5,1,別,Other,0,3,1,1\n"
                                                     "3,4,2,二,Two,0,3,1,1\n"
                                                     "4,4,3,三,Three,12000,3,1,1\n");
    const auto& stages = MD::DungeonStage();
    EXPECT_EQ(Ids(stages.GetDataByDungeon(4)), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(stages.GetDataByDungeon(9).empty());
    EXPECT_EQ(stages.GetDataByParams(4, 2)->Id(), 3);
    // The direct lookup doesn't wrap: stage 7 doesn't exist and gives null.
    EXPECT_EQ(stages.GetDataByParams(4, 7), nullptr);
    // After the last stage, 3, comes stage 1 again, which is id 1. Going back from stage 1 leads
    // to stage 3, which is id 4.
    EXPECT_EQ(stages.GetNextStageData(4, 3)->Id(), 1);
    EXPECT_EQ(stages.GetNextStageData(4, 1)->Id(), 3);
    EXPECT_EQ(stages.GetPreviousStageData(4, 1)->Id(), 4);
    EXPECT_EQ(stages.GetPreviousStageData(4, 3)->Id(), 3);
    // A dungeon without stages has nothing to wrap to, so both directions throw instead of
    // returning null.
    EXPECT_THROW(stages.GetNextStageData(9, 1), std::logic_error);
    EXPECT_THROW(stages.GetPreviousStageData(9, 1), std::logic_error);
    // The sheet's cost of 12000 is above the energy limit and is held at 9,999.
    EXPECT_EQ(stages.GetData(4).EnergyCost().IntValue(), 9'999);
}

// The stages are 1, Max - 1 and Max, with ids 1, 2 and 3. This puts the neighbour arithmetic right
// at the edge, where adding or subtracting one would leave the int range. The result there is
// null, even for Max, which is the dungeon's last stage and might be expected to wrap to stage 1.
TEST_F(MasterDataLookupsTest, StageNumbersAtTheEndsOfTheIntRangeHaveNoNeighbourBeyondThem) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    Write("MasterData/dungeon_stage_list.asset", std::string(StageHeader) +
                                                     "1,4,1,一,One,5,3,1,1\n"
                                                     "2,4," + std::to_string(Max - 1) + ",二,Two,0,3,1,1\n"
                                                     "3,4," + std::to_string(Max) + ",三,Three,0,3,1,1\n");
    const auto& stages = MD::DungeonStage();
    struct Case {
        bool next;
        int stageNo;
        int expectedId;  // 0: no stage
    };
    // Going back wraps when the number before is 0 or less, so both 1 and Min + 1 lead to stage
    // Max, id 3. Going forward from 0 simply finds stage 1.
    const Case cases[] = {
        {true, Max, 0},   // no int follows the largest (Max + 1 overflowed here)
        {true, Max - 1, 3},
        {true, Min, 0},   // Min + 1: no such stage
        {false, Min, 0},  // no int precedes the smallest (Min - 1 overflowed here)
        {false, Min + 1, 3},  // Min is 0 or less: the wrap to the largest stage
        {false, Max, 2},
        {false, 1, 3},
        {true, 0, 1},
    };
    for (const Case& c : cases) {
        // Adds the direction and stage number to a failure message, since the cases share one
        // expectation.
        SCOPED_TRACE((c.next ? "next of " : "previous of ") + std::to_string(c.stageNo));
        const DungeonStageData* row = c.next ? stages.GetNextStageData(4, c.stageNo) : stages.GetPreviousStageData(4, c.stageNo);
        // Null is turned into 0, which no row of this sheet uses as its id.
        EXPECT_EQ(row ? row->Id() : 0, c.expectedId);
    }
}

TEST_F(MasterDataLookupsTest, SpawnRowsAndDungeonItemWeights) {
    Write("MasterData/spawn_list.asset", "id,dungeon_id,category,monster,weight\n"
                                         "1,1,Mob,1,40\n2,2,Mob,6,50\n3,1,Boss,5,1\n");
    EXPECT_EQ(Ids(MD::SpawnTable().GetDataByDungeonId(1)), (std::vector<int>{1, 3}));
    EXPECT_TRUE(MD::SpawnTable().GetDataByDungeonId(3).empty());

    Write("MasterData/dungeon_item_list.asset",
          "id,dungeon_id,item_id,weight_1,weight_2,weight_3,weight_4,weight_5,weight_6,weight_7,weight_8\n"
          "1,2,9,1,2,3,4,5,6,7,8\n2,3,15,0,0,0,0,0,0,0,0\n3,2,10,10,20,30,40,50,60,70,80\n");
    // The second argument picks the weight column. With 8, the two items of dungeon 2 carry their
    // weight_8 values, 8 and 80, in sheet order, and the row of dungeon 3 is left out.
    const auto weighted = MD::DungeonItem().GetWightedItems(2, 8);
    ASSERT_EQ(weighted.size(), 2u);
    EXPECT_EQ(weighted[0].ItemId, 9);
    EXPECT_EQ(weighted[0].Weight, 8);
    EXPECT_EQ(weighted[1].ItemId, 10);
    EXPECT_EQ(weighted[1].Weight, 80);
    const DungeonItemData& row = MD::DungeonItem().GetData(1);
    // Weight numbers start at 1 and end at 8, as in the column names. Both 0 and 9 are rejected
    // instead of reading a neighbouring value.
    EXPECT_EQ(row.GetWeight(1), 1);
    EXPECT_THROW(row.GetWeight(0), std::out_of_range);
    EXPECT_THROW(row.GetWeight(9), std::out_of_range);
}

// The top level is 3, from the last row, although row 2 holds the larger level 9. The order of the
// rows in the sheet therefore matters to this table.
TEST_F(MasterDataLookupsTest, LevelTableTakesItsTopFromTheLastRow) {
    Write("MasterData/exp_list.asset", "id,level,next,total\n1,1,40,0\n2,9,120,40\n3,3,0,160\n");
    EXPECT_EQ(MD::Exp().GetMaxLevel(), 3);
    EXPECT_EQ(MD::Exp().GetData(2).Level(), 9);  // by id, whatever the level column says
    Write("MasterData/soldier_list.asset", "id,name_ja,name_en,chara_id,fee,hp_base,hp_grow,attack_base,attack_grow,"
                                           "interval,drop_bonus,advantage_type,advantage_rate,required_rank\n");
    // A sheet with only a header is valid and loads as a table without rows.
    EXPECT_EQ(MD::Soldier().GetDataCount(), 0);
    MasterDataExp empty;
    // An unloaded table has no last row to take the level from, so asking for it is an error and
    // not 0.
    EXPECT_THROW(empty.GetMaxLevel(), std::logic_error);
}

// Both condition columns name the same condition, and both entries are kept. The list isn't
// reduced to distinct values.
TEST_F(MasterDataLookupsTest, SoldierLinesCarryTwoConditions) {
    Write("MasterData/soldier_message_list.asset", "id,priority,soldier_id,condition_1,condition_2,message_ja,message_en\n"
                                                   "1,2,1,QuestSuccess,QuestSuccess,勝った,Won\n");
    const auto& conditions = MD::SoldierMessage().GetData(1).MessageConditions();
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[0], Types::SoldierMessageCondition::QuestSuccess);
    EXPECT_EQ(conditions[1], Types::SoldierMessageCondition::QuestSuccess);
}

TEST_F(MasterDataLookupsTest, BadgesByCategory) {
    Write("MasterData/badge_list.asset", "id,name_ja,name_en,description_ja,description_en,multiplier\n"
                                         "1,ベル,Bell,説明,Text,1.25\n5,手袋,Gloves,説明,Text,1.2\n");
    ASSERT_NE(MD::Badge().GetData(BadgeData::Category::Making), nullptr);
    // The sheet has no category column; a badge's category follows from its id. Id 5 is Making and
    // id 1 is Customer.
    EXPECT_EQ(MD::Badge().GetData(BadgeData::Category::Making)->Id(), 5);
    EXPECT_FLOAT_EQ(MD::Badge().GetData(BadgeData::Category::Making)->Multiplier(), 1.2f);
    // A valid category without a row in the sheet gives null, so the result must be checked before
    // use.
    EXPECT_EQ(MD::Badge().GetData(BadgeData::Category::Fever), nullptr);
    EXPECT_EQ(MD::Badge().GetData(1).GetCategory(), BadgeData::Category::Customer);

    // The badge table is already loaded from the first sheet, so the second one would go unread
    // without this reset.
    MD::Reset();
    // Id 8 belongs to no category and stands before id 5, so a search in sheet order meets it
    // first.
    Write("MasterData/badge_list.asset", "id,name_ja,name_en,description_ja,description_en,multiplier\n"
                                         "8,謎,Odd,説明,Text,1\n5,手袋,Gloves,説明,Text,1.2\n");
    EXPECT_THROW(MD::Badge().GetData(8).GetCategory(), std::out_of_range);
    // A row outside the categories ahead of the match makes the lookup fail.
    EXPECT_THROW(MD::Badge().GetData(BadgeData::Category::Making), std::out_of_range);
}

// The open_condition column feeds two flags: 2 makes the achievement secret, 1 sets the open
// condition, and 0 sets neither. Row 3 also gives its category by number, 33.
TEST_F(MasterDataLookupsTest, AchievementVisibilityFromOneColumn) {
    Write("MasterData/achievement_list.asset",
          "id,no,title_ja,title_en,rank,open_condition,category,sub_category,required_value,description_ja,description_en\n"
          "1,1,題,T,1,2,StoreRank,0,2,説明,D\n"
          "2,2,題,T,1,0,QuestCount,0,1,説明,D\n"
          "3,3,題,T,1,1,33,0,1,説明,D\n");
    const auto& a = MD::Achievement();
    EXPECT_TRUE(a.GetData(1).Secret());
    EXPECT_FALSE(a.GetData(1).OpenCondition());
    EXPECT_FALSE(a.GetData(2).Secret());
    EXPECT_FALSE(a.GetData(2).OpenCondition());
    EXPECT_TRUE(a.GetData(3).OpenCondition());
    EXPECT_EQ(a.GetData(3).Category(), Types::AchievementCategory::NewGamePlusCount);
}

TEST_F(MasterDataLookupsTest, PointSchemeTables) {
    Write("MasterData/shop_materials_list.asset", "id,shop_id,item_id,points\n1,1,2,3\n2,2,2,5\n3,1,6,1\n");
    Write("MasterData/shop_products_list.asset", "id,shop_id,item_id,points\n1,1,48,4\n");
    EXPECT_EQ(Ids(MD::ShopMaterials().GetShopMaterials(1)), (std::vector<int>{1, 3}));
    // Item 2 is listed for shops 1 and 2 with 3 and 5 points, so shop and item together decide the
    // row.
    EXPECT_EQ(MD::ShopMaterials().GetShopMaterial(2, 2)->Points(), 5);
    // Item 6 is listed for shop 1 only. Asking for it in shop 2 gives null and doesn't fall back
    // to the other shop.
    EXPECT_EQ(MD::ShopMaterials().GetShopMaterial(2, 6), nullptr);
    EXPECT_EQ(Ids(MD::ShopProducts().GetShopProducts(1)), (std::vector<int>{1}));
    EXPECT_TRUE(MD::ShopProducts().GetShopProducts(3).empty());
}

// The shop and the dungeon share id 2 but have different names, so looking in the wrong table
// would show at once. The names are Japanese because no language is chosen here.
TEST_F(MasterDataLookupsTest, HowItemsAreObtainedNamesTheRightTable) {
    Write("MasterData/dungeon_list.asset", "id,name_ja,name_en,unlock_rank,level\n2,洞窟,Cave,2,4\n");
    Write("MasterData/shop_list.asset", "id,name_ja,name_en,master_name_ja,master_name_en,chara_id,rank\n"
                                        "2,鍛冶屋,Smithy,グレタ,Greta,22,2\n");
    using Types::HowToGetType;
    using Types::HowToGetTypeExtensions;
    EXPECT_EQ(HowToGetTypeExtensions::GetName(HowToGetType::Shop2), "鍛冶屋");
    EXPECT_EQ(HowToGetTypeExtensions::GetName(HowToGetType::Dungeon2), "洞窟");
    EXPECT_EQ(HowToGetTypeExtensions::GetName(HowToGetType::Invalid), "Invalid");
    // A number outside the known values is answered like Invalid and doesn't throw.
    EXPECT_EQ(HowToGetTypeExtensions::GetName(static_cast<HowToGetType>(12)), "Invalid");
    // Shop1 is a known value, but the sheet has no shop with id 1, so the missing row surfaces as
    // an exception.
    EXPECT_THROW(HowToGetTypeExtensions::GetName(HowToGetType::Shop1), engine::KeyNotFoundException);
}

TEST_F(MasterDataLookupsTest, TextsComeFromTheLocalisationTerms) {
    // The terms file has to exist before the language is chosen and the texts are requested. It
    // leaves out some keys on purpose, to show what a missing term looks like.
    Write("Localization/terms.csv", "Key,Japanese,English\n"
                                    "Item/Popularity4,ゆっくり,Slowly\n"
                                    "Interior/Mat,マット,Mat\n"
                                    "Reward/Energy,エネルギー,Energy\n");
    // Stops the test if English isn't accepted, since the texts expected below are English.
    ASSERT_TRUE(engine::L10n().SetCurrentLanguage("English"));
    // The two items differ in count_to_sell, 16 and 17, which lie on either side of a step: 16
    // uses the term Item/Popularity4 and 17 already uses Item/Popularity5.
    Write("MasterData/item_list.asset", std::string(ItemHeader) + ItemRow(1, "Dungeon1", "Energy", 1, 16) +
                                            ItemRow(2, "Dungeon1", "Energy", 1, 17));
    EXPECT_EQ(MD::Item().GetData(1).GetPopularityText(), "Slowly");
    EXPECT_EQ(MD::Item().GetData(2).GetPopularityText(), "NULL");  // Item/Popularity5 is missing

    using Types::InteriorCategory;
    using Types::InteriorCategoryExtensions;
    EXPECT_EQ(InteriorCategoryExtensions::ToLocalizedString(InteriorCategory::Mat), "Mat");
    // A category without a term shows the text NULL, whereas Invalid gives its own fixed text
    // although the terms file has no entry for it.
    EXPECT_EQ(InteriorCategoryExtensions::ToLocalizedString(InteriorCategory::Floor), "NULL");
    EXPECT_EQ(InteriorCategoryExtensions::ToLocalizedString(InteriorCategory::Invalid), "Invalid");

    using Types::RewardBonusCategory;
    using Types::RewardBonusCategoryExtension;
    EXPECT_EQ(RewardBonusCategoryExtension::GetText(RewardBonusCategory::Energy), "Energy");
    // The value 0 is no bonus category and throws here, unlike a missing term, which only yields a
    // placeholder text.
    EXPECT_THROW(RewardBonusCategoryExtension::GetText(static_cast<RewardBonusCategory>(0)), std::out_of_range);
    EXPECT_EQ(RewardBonusCategoryExtension::GetCoolTime(RewardBonusCategory::RareDrop).TotalMinutes(), 10.0);
    EXPECT_EQ(RewardBonusCategoryExtension::GetCoolTime(RewardBonusCategory::FeverGaugeUp).TotalMinutes(), 120.0);
    // Values just outside the accepted range, 0 and 6, have no cool time and throw instead of
    // giving a zero duration.
    EXPECT_THROW(RewardBonusCategoryExtension::GetCoolTime(static_cast<RewardBonusCategory>(0)), std::out_of_range);
    EXPECT_THROW(RewardBonusCategoryExtension::GetCoolTime(static_cast<RewardBonusCategory>(6)), std::out_of_range);
}

// Runs without the fixture because the paths come from the effect value alone and need no sheet or
// engine. Invalid and the unknown number 40 fall back to the Blow1 prefab, so the caller gets a
// usable path in both cases.
TEST(MonsterAttackEffectExtensionsTest, PrefabPaths) {
    using Types::MonsterAttackEffect;
    using Types::MonsterAttackEffectExtensions;
    EXPECT_EQ(MonsterAttackEffectExtensions::GetPrefabPath(MonsterAttackEffect::Blow1), "Prefabs/AttackBlow1.prefab");
    EXPECT_EQ(MonsterAttackEffectExtensions::GetPrefabPath(MonsterAttackEffect::Invalid), "Prefabs/AttackBlow1.prefab");
    EXPECT_EQ(MonsterAttackEffectExtensions::GetPrefabPath(static_cast<MonsterAttackEffect>(40)),
              "Prefabs/AttackBlow1.prefab");
    EXPECT_EQ(MonsterAttackEffectExtensions::GetPrefabPath(MonsterAttackEffect::Scratch1), "Prefabs/AttackScratch1.prefab");
    EXPECT_EQ(MonsterAttackEffectExtensions::GetPrefabPath(MonsterAttackEffect::Magic2), "Prefabs/AttackMagic2.prefab");
    EXPECT_EQ(MonsterAttackEffectExtensions::GetPrefabPath(MonsterAttackEffect::Boss7), "Prefabs/AttackBoss7.prefab");
}

} // namespace
