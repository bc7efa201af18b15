/*
 * Exercises the loading, caching, row lookup and error reporting that the master data tables have
 * in common. A test writes a small sheet into the fixture's temporary content folder, and the
 * first call of an MD accessor parses it into a table that later calls return unchanged. The sheet
 * must therefore be on disk before the first read, and a rewritten sheet shows only after
 * MD::Reset or in another engine. Some tests skip the accessors and fill a table object of their
 * own through Load, which leaves the shared tables alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "data/master/MD.h"
#include "data/master/MasterDataError.h"
#include "data/master/MasterDataExtensions.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/CsvTable.h"
#include "engine/core/KeyNotFoundException.h"
#include "tests/data/master/MasterDataFixture.h"

namespace {

using namespace Korvane::Scripts::MasterData;
using master_data_testing::ItemHeader;
using master_data_testing::ItemRow;

class MasterDataFrameworkTest : public master_data_testing::MasterDataFixture {};

// Compares addresses, not values, because callers may hold references to the table and its rows. A
// reload between the two reads would either fail on the removed asset or hand out different
// objects.
TEST_F(MasterDataFrameworkTest, TableLoadsOnceOnFirstReadAndKeepsItsRows) {
    Write("MasterData/item_list.asset", std::string(ItemHeader) + ItemRow(30) + ItemRow(2) + ItemRow(17));
    const MasterDataItem& first = MD::Item();
    // The asset is gone, yet the table and its rows stay what they were: nothing is read again.
    Remove("MasterData/item_list.asset");
    const MasterDataItem& second = MD::Item();
    EXPECT_EQ(&first, &second);
    const ItemData& row = second.GetData(2);
    EXPECT_EQ(&row, &MD::Item().GetData(2));
    EXPECT_EQ(row.Name().Get(Korvane::Scripts::Language::English), "Name 2");
}

// The ids 30, 2, 17 are deliberately neither sorted nor dense. Sheet order and lookup by id then
// give different answers: position 1 holds id 2, while GetData(17) finds the row at position 2.
TEST_F(MasterDataFrameworkTest, LookupByIdAndSheetOrder) {
    Write("MasterData/item_list.asset", std::string(ItemHeader) + ItemRow(30) + ItemRow(2) + ItemRow(17));
    const auto& table = MD::Item();
    ASSERT_EQ(table.GetDataCount(), 3);
    ASSERT_EQ(table.GetAllData().size(), 3u);
    EXPECT_EQ(table.GetAllData()[0].Id(), 30);
    EXPECT_EQ(table.GetAllData()[1].Id(), 2);
    EXPECT_EQ(table.GetAllData()[2].Id(), 17);
    EXPECT_EQ(table.GetData(17).No(), 17);
    EXPECT_TRUE(table.ContainsData(30));
    EXPECT_FALSE(table.ContainsData(4));
    // An unknown id throws instead of returning an empty row, so ContainsData is the way to ask
    // first. The extension lookup has to fail in the same way.
    EXPECT_THROW(table.GetData(4), engine::KeyNotFoundException);
    EXPECT_THROW(MasterDataExtensions::ToItemData(4), engine::KeyNotFoundException);
    EXPECT_EQ(&MasterDataExtensions::ToItemData(30), &table.GetData(30));
}

// Gives a dungeon, a stage and an item the same id 3. The hash codes of dungeon and stage match,
// so Equals has to look at the class as well to keep them apart.
TEST_F(MasterDataFrameworkTest, RowsAreEqualByClassAndId) {
    Write("MasterData/dungeon_list.asset", "id,name_ja,name_en,unlock_rank,level\n3,洞窟,Cave,2,4\n");
    Write("MasterData/dungeon_stage_list.asset",
          "id,dungeon_id,stage,name_ja,name_en,energy_cost,mob,mini_boss,boss\n3,3,1,奥,Deep,0,1,1,1\n");
    Write("MasterData/item_list.asset", std::string(ItemHeader) + ItemRow(3));
    const DungeonData& dungeon = MD::Dungeon().GetData(3);
    const DungeonStageData& stage = MD::DungeonStage().GetData(3);
    EXPECT_FALSE(dungeon.Equals(stage));
    EXPECT_FALSE(dungeon == stage);
    EXPECT_FALSE(dungeon.Equals(nullptr));
    EXPECT_EQ(dungeon.GetHashCode(), stage.GetHashCode());

    // A second load of the same sheet makes new objects that are still equal to the first ones.
    MasterDataItem other;
    // Loads into a local table so that both sets of rows exist at once. MD::Reset would drop the
    // first set and leave nothing to compare.
    other.Load(engine::CsvTable::Parse(std::string(ItemHeader) + ItemRow(3), "MasterData/item_list.asset"));
    const ItemData& a = MD::Item().GetData(3);
    const ItemData& b = other.GetData(3);
    EXPECT_NE(&a, &b);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(std::hash<ItemData>{}(a), std::hash<ItemData>{}(b));
    // The set holds copies of a and b. Equal hash and equal id make the second insertion a
    // duplicate, so one element remains.
    std::unordered_set<ItemData> set{a, b};
    EXPECT_EQ(set.size(), 1u);

    // The empty item equals itself and differs from a loaded row. Its name can be read without a
    // table and gives an empty text.
    EXPECT_TRUE(ItemData::Empty() == ItemData::Empty());
    EXPECT_TRUE(ItemData::Empty().IsEmpty());
    EXPECT_FALSE(a == ItemData::Empty());
    EXPECT_EQ(ItemData::Empty().Name().Get(), "");
}

// The load error names the file, the row's line and the column.
void ExpectLoadError(const std::string& message, const std::string& line, const std::string& column) {
    EXPECT_NE(message.find("MasterData/item_list.asset"), std::string::npos) << message;
    EXPECT_NE(message.find("line " + line), std::string::npos) << message;
    // The quotes are part of the search, so a short column such as id is not matched by chance
    // inside another word of the message.
    EXPECT_NE(message.find("\"" + column + "\""), std::string::npos) << message;
}

TEST_F(MasterDataFrameworkTest, DuplicateIdFailsTheLoad) {
    Write("MasterData/item_list.asset", std::string(ItemHeader) + ItemRow(1) + ItemRow(5) + ItemRow(1));
    try {
        MD::Item();
        FAIL() << "a duplicate id must fail the load";
    } catch (const MasterDataError& e) {
        ExpectLoadError(e.what(), "4", "id");
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
}

TEST_F(MasterDataFrameworkTest, BadCellsFailTheLoadNamingRowAndColumn) {
    struct Case {
        std::string row;
        std::string column;
    };
    // The bad cells are a number with trailing text, an empty number, a number that doesn't fit,
    // unknown enum names and an enum number without a member. The last one shows that numeric enum
    // cells are range-checked too.
    const std::vector<Case> cases = {
        {ItemRow(2, "Dungeon1", "Energy", 3, 1, "12x"), "price"},
        {ItemRow(2, "Dungeon1", "Energy", 3, 1, ""), "price"},
        {ItemRow(2, "Dungeon1", "Energy", 3, 1, "3000000000"), "price"},  // beyond 32 bits
        {ItemRow(2, "Dungeon9"), "how_to_get"},
        {ItemRow(2, "Dungeon1", "Luck"), "bonus_category"},
        {ItemRow(2, "Dungeon1", "99"), "bonus_category"},
    };
    for (const auto& c : cases) {
        // Without the reset, a case that loaded by mistake would leave its table in place, and the
        // following cases would get that table instead of their own sheet.
        MD::Reset();
        Write("MasterData/item_list.asset", std::string(ItemHeader) + ItemRow(1) + c.row);
        try {
            MD::Item();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "expected a load error for " << c.row;
        } catch (const MasterDataError& e) {
            ExpectLoadError(e.what(), "3", c.column);
        }
    }
}

TEST_F(MasterDataFrameworkTest, BadFloatAndMissingColumnFailTheLoad) {
    Write("MasterData/badge_list.asset",
          "id,name_ja,name_en,description_ja,description_en,multiplier\n1,ベル,Bell,説明,Text,fast\n");
    try {
        MD::Badge();
        FAIL();
    } catch (const MasterDataError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("MasterData/badge_list.asset: line 2, column \"multiplier\""), std::string::npos)
            << message;
    }
    Write("MasterData/customer_list.asset", "id,chara_id\n1,1\n");
    try {
        MD::Customer();
        FAIL();
    } catch (const MasterDataError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("MasterData/customer_list.asset: line 2, column \"category\""), std::string::npos)
            << message;
    }
}

// One row mixes the accepted spellings: spaces around a number, a leading plus, a negative value,
// and enum cells given by number (2, 13) or by name (Boss).
TEST_F(MasterDataFrameworkTest, CellsParseByTheSharedRules) {
    Write("MasterData/monster_list.asset",
          "id,dungeon_id,type,category,attack_effect,hp,attack,hp_challenge,attack_challenge,interval,drop_normal,"
          "drop_rare,weight_normal,weight_rare\n"
          "1, 1 ,2,Boss,13,+40,-2,100,20,2.5,1,0,100,0\n");
    const MonsterData& m = MD::Monster().GetData(1);
    EXPECT_EQ(m.DungeonId(), 1);
    EXPECT_EQ(m.MonsterType(), Types::MonsterType::Air);  // by number
    EXPECT_EQ(m.SpawnCategory(), Types::SpawnCategory::Boss);  // by name
    EXPECT_EQ(m.MonsterAttackEffect(), Types::MonsterAttackEffect::Boss7);
    EXPECT_EQ(m.Hp(), 40);
    EXPECT_EQ(m.AttackPower(), -2);
    EXPECT_FLOAT_EQ(m.AttackInterval(), 2.5f);
}

// Three reads run without a Reset between them. The missing file gives an AssetError, the text
// "bad" in the price column gives a MasterDataError, and the corrected sheet then loads because
// neither failure left a table behind.
TEST_F(MasterDataFrameworkTest, FailedLoadLeavesTheTableUnloadedSoTheNextReadRetries) {
    EXPECT_THROW(MD::Item(), engine::AssetError);
    Write("MasterData/item_list.asset", std::string(ItemHeader) + "1,1,Dungeon1,名,Name,1,Food,1,bad,1,10,Energy,1,0,0,説,D\n");
    EXPECT_THROW(MD::Item(), MasterDataError);
    Write("MasterData/item_list.asset", std::string(ItemHeader) + ItemRow(1));
    EXPECT_EQ(MD::Item().GetDataCount(), 1);
}

TEST_F(MasterDataFrameworkTest, ResetAndANewEngineStartWithoutTables) {
    Write("MasterData/item_list.asset", std::string(ItemHeader) + ItemRow(1));
    EXPECT_EQ(MD::Item().GetDataCount(), 1);
    Write("MasterData/item_list.asset", std::string(ItemHeader) + ItemRow(1) + ItemRow(2));
    // The sheet on disk already has two rows, but the loaded table still answers with one until
    // the reset.
    EXPECT_EQ(MD::Item().GetDataCount(), 1);
    MD::Reset();
    EXPECT_EQ(MD::Item().GetDataCount(), 2);

    {
        // A nested engine is a new run: its tables load from its own content.
        engine::testing::TestRuntime other;
        // While the nested engine lives, MD answers from that engine's content, not from the
        // fixture's folder.
        EXPECT_EQ(MD::Item().GetDataCount(), static_cast<int>(MD::Item().GetAllData().size()));
        EXPECT_GT(MD::Item().GetDataCount(), 2);  // the game's own items
    }
    // With the nested engine gone, the outer run sees its own two rows again.
    EXPECT_EQ(MD::Item().GetDataCount(), 2);
}

// A table knows its address and sheet name before anything is loaded. Unloaded and cleared tables
// both count zero rows, and Clear also removes the ids from lookup.
TEST_F(MasterDataFrameworkTest, TablesNameTheirSheetAndAsset) {
    MasterDataItem items;
    EXPECT_EQ(items.GetAssetFilePath(), "MasterData/item_list.asset");
    EXPECT_EQ(items.GetExcelSheetName(), "アイテム");
    MasterDataMonsterSpawnTable spawns;
    EXPECT_EQ(spawns.GetAssetFilePath(), "MasterData/spawn_list.asset");
    EXPECT_EQ(std::string(MasterDataCMMessage::AssetFilePath), "MasterData/cm_list.asset");
    EXPECT_EQ(items.GetDataCount(), 0);
    items.Load(engine::CsvTable::Parse(std::string(ItemHeader) + ItemRow(4), "MasterData/item_list.asset"));
    EXPECT_EQ(items.GetDataCount(), 1);
    items.Clear();
    EXPECT_EQ(items.GetDataCount(), 0);
    EXPECT_FALSE(items.ContainsData(4));
}

} // namespace
