/*
 * Drives six sales tables by request messages and taps, and after each action compares the saved
 * table row, the storage count and the table's own state. A test calls BuildTables, seeds the
 * storage and the rows through Save, then acts on a table. PutOnTable writes a row without taking
 * from the storage, so what has to stay constant is the sum of the two as seeded. No real picker
 * opens: each table's opener adds its id to a list the tests read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "foundation/MessageSystem.h"
#include "store/ItemTable.h"
#include "store/ItemTableManager.h"
#include "store/SellingItemSelectWindowOpenMessage.h"
#include "store/StoreFixture.h"
#include "store/StoreTableDisplayMax.h"
#include "store/TableFillRequestMessage.h"
#include "store/TableItemSelectMessage.h"
#include "store/TableMinusRequestMessage.h"
#include "store/TablePlusRequestMessage.h"
#include "store/TableRemoveRequestMessage.h"
#include "store/TableUpgradeMessage.h"
#include "story/TutorialPlayer.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using namespace Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::Scenes::Main::MessageSystem;

// Six tables under one manager, as the store scene lays them out, each with its selection frame;
// the item picker is a recorder of the tables it was opened on.
class SalesTablesTest : public store_testing::StoreFixture {
protected:
    // The full level and the largest stock level keep limits out of the way of tests that are not
    // about them. The tutorial flag is set because taps are ignored without it; the test of that
    // rule clears it again.
    void SetUp() override {
        StoreFixture::SetUp();
        Save::Store().SetTableLevel(TableLevel(6));
        Save::Store().SetTableStockLevel(TableStockLevel(TableStockLevel::MaxValue));
        TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::SelectSellingItem);
    }

    // The root stays inactive until ids, frames, openers and the manager are all in place, so no
    // table becomes active half wired. The manager is added after its six tables.
    void BuildTables() {
        auto* root = engine::GameObject::Create("Tables");
        root->SetActive(false);
        for (int id = 1; id <= 6; ++id) {
            auto* go = engine::GameObject::Create("Table" + std::to_string(id), root->transform());
            // Each table gets its own point: table 1 stands at (-150, -101), table 6 at (350,
            // -106). The differing heights let a test tell which table a returned point belongs
            // to.
            go->transform()->SetPosition({-250.0f + 100.0f * id, -100.0f - id, 0});
            auto* frame = engine::GameObject::Create("Frame", go->transform());
            auto* table = go->AddComponent<ItemTable>();
            table->SetTableId(id);
            table->SetSelectedFrame(frame);
            table->SetSelectWindowOpener([this](ItemTable& t) { opened.push_back(t.TableId()); });
            tables.push_back(table);
        }
        manager = root->AddComponent<ItemTableManager>();
        root->SetActive(true);
    }

    // Ids count from 1 and the vector from 0. An id outside 1 to 6 makes at() throw; id 0 becomes
    // a huge index after the cast.
    ItemTable& Table(int id) { return *tables.at(static_cast<size_t>(id - 1)); }
    static int Stock(int itemId) { return Save::Items().GetStock(itemId); }
    // The pair holds the item id first and the units second.
    static std::pair<int, int> Row(int id) { return Save::StoreTables().GetItem(id); }

    std::vector<ItemTable*> tables;
    ItemTableManager* manager = nullptr;
    std::vector<int> opened;
};

// In each case the units on the table plus those in storage stay the same: 20 + 999 before a plus,
// 21 + 998 after it. A request that cannot move a unit leaves both numbers as they were.
TEST_F(SalesTablesTest, RequestsMoveUnitsBetweenStorageAndTableWithoutLosingAny) {
    enum class Request { Plus, Minus, Fill, Remove };
    struct Case {
        const char* name;
        int unitsBefore;  // on table 1, of item 41; -1: the display maximum
        int storageBefore;
        Request request;
        int unitsAfter;   // -1: the display maximum
        int storageAfter; // -1: 999 less the display maximum
    };
    const Case cases[] = {
        {"fill from 10 with a large storage", 10, 500, Request::Fill, -1, -2},
        {"plus at a full storage gives back what the cap dropped", 20, 999, Request::Plus, 21, 998},
        {"minus of the last unit empties the table", 1, 5, Request::Minus, 0, 6},
        {"minus of two leaves one", 2, 5, Request::Minus, 1, 6},
        {"plus at the display maximum keeps the maximum", -1, 50, Request::Plus, -1, 50},
        {"plus with an empty storage keeps the units", 3, 0, Request::Plus, 3, 0},
        {"remove puts everything back", 7, 10, Request::Remove, 0, 17},
    };
    BuildTables();
    const int displayMax = StoreTableDisplayMax::Calculate();
    // The plus from 20 to 21 must stay below the display maximum, or that case would test the cap
    // instead.
    ASSERT_GT(displayMax, 21);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share table 1 and item 41, so the row is cleared and the storage set anew
        // before each.
        Save::StoreTables().RemoveItem(1);
        Save::Items().SetStock(41, c.storageBefore);
        const int unitsBefore = c.unitsBefore < 0 ? displayMax : c.unitsBefore;
        PutOnTable(1, 41, unitsBefore);
        // Selected beforehand, so that the last expectation can show whether the request kept or
        // ended the selection.
        Table(1).SelectTable();
        ASSERT_TRUE(Table(1).IsSelected());

        switch (c.request) {
        case Request::Plus: MessageSystem::Publish(TablePlusRequestMessage{1}); break;
        case Request::Minus: MessageSystem::Publish(TableMinusRequestMessage{1}); break;
        case Request::Fill: MessageSystem::Publish(TableFillRequestMessage{1}); break;
        case Request::Remove: MessageSystem::Publish(TableRemoveRequestMessage{1}); break;
        }

        const int unitsAfter = c.unitsAfter < 0 ? displayMax : c.unitsAfter;
        // -2 asks for the remainder of a fill: 500 stored and 10 on the table make 510, less the
        // display maximum.
        const int storageAfter = c.storageAfter == -2 ? c.storageBefore + unitsBefore - displayMax : c.storageAfter;
        EXPECT_EQ(Row(1).second, unitsAfter);
        EXPECT_EQ(Stock(41), storageAfter);
        EXPECT_EQ(Table(1).CurrentSellingItem().Stock, unitsAfter);
        EXPECT_EQ(Table(1).CurrentSellingItem().IsEmpty(), unitsAfter == 0);
        // A selection lasts only while units remain: the minus of the last unit and the remove end
        // it, the other requests keep it.
        EXPECT_EQ(Table(1).IsSelected(), unitsAfter != 0);
    }
}

TEST_F(SalesTablesTest, RequestsReachOnlyTheirTableAndOnlyWhenItShowsAnItem) {
    BuildTables();
    Save::Items().SetStock(41, 100);
    Save::Items().SetStock(42, 100);
    PutOnTable(1, 41, 5);
    PutOnTable(2, 42, 5);
    // The message carries a table id, and every table hears of it; only table 2 may go from 5 to
    // 6.
    MessageSystem::Publish(TablePlusRequestMessage{2});
    EXPECT_EQ(Row(1), std::make_pair(41, 5));
    EXPECT_EQ(Row(2), std::make_pair(42, 6));
    // Table 3 has no row, so none of the three requests may create one or draw on the storage.
    for (const auto& request : {0, 1, 2}) {
        if (request == 0) MessageSystem::Publish(TablePlusRequestMessage{3});
        if (request == 1) MessageSystem::Publish(TableMinusRequestMessage{3});
        if (request == 2) MessageSystem::Publish(TableFillRequestMessage{3});
    }
    EXPECT_TRUE(Save::StoreTables().IsEmpty(3));
    EXPECT_EQ(Stock(41), 100);
}

TEST_F(SalesTablesTest, TapsSelectThenTakeBackAndOpenThePickerOnlyOnAnEmptyTable) {
    BuildTables();
    Save::Items().SetStock(41, 10);
    PutOnTable(1, 41, 4);
    PutOnTable(2, 41, 3);

    Table(3).OnClicked();  // empty: the picker
    EXPECT_EQ(opened, std::vector<int>{3});

    Table(1).OnClicked();  // selects, and only it
    EXPECT_TRUE(Table(1).IsSelected());
    Table(2).OnClicked();
    EXPECT_FALSE(Table(1).IsSelected());
    EXPECT_TRUE(Table(2).IsSelected());
    EXPECT_EQ(opened, std::vector<int>{3});

    Table(2).OnClicked();  // again: its units go back, then the picker on the empty table
    EXPECT_FALSE(Table(2).IsSelected());
    EXPECT_TRUE(Save::StoreTables().IsEmpty(2));
    EXPECT_TRUE(Table(2).CurrentSellingItem().IsEmpty());
    // The 3 units of table 2 join the 10 in storage. The 4 on table 1 stay where they are.
    EXPECT_EQ(Stock(41), 13);
    EXPECT_EQ(opened, (std::vector<int>{3, 2}));

    // Selected once more, so that the picker's opening message has a selection to clear.
    Table(1).OnClicked();
    MessageSystem::Publish(SellingItemSelectWindowOpenMessage{});
    EXPECT_FALSE(Table(1).IsSelected());
}

TEST_F(SalesTablesTest, TapsBeforeTheFirstTutorialDoNothing) {
    // Undoes what SetUp marked as played. A filled and an empty table are both tapped below, since
    // each would react in its own way.
    Save::Tutorials().SetPlayedFlag(static_cast<int>(TutorialPlayer::TutorialKind::SelectSellingItem), false);
    BuildTables();
    Save::Items().SetStock(41, 10);
    PutOnTable(1, 41, 4);
    Table(1).OnClicked();
    Table(2).OnClicked();
    EXPECT_FALSE(Table(1).IsSelected());
    EXPECT_TRUE(opened.empty());
}

TEST_F(SalesTablesTest, ThePickersChoiceFillsAnEmptyTableAsFarAsTheStorageGoes) {
    BuildTables();
    Save::Items().SetStock(43, 6);
    // All 6 units go over, as the storage runs out before the table is full.
    Table(4).PutItem(MD::Item().GetData(43));
    EXPECT_EQ(Row(4), std::make_pair(43, 6));
    EXPECT_EQ(Stock(43), 0);
    // Compares addresses: the table must point at the master record itself, not at a copy.
    EXPECT_EQ(Table(4).CurrentSellingItem().ItemData, &MD::Item().GetData(43));
}

TEST_F(SalesTablesTest, ATableRowWithAnUnknownItemShowsEmpty) {
    BuildTables();
    Save::StoreTables().SetItem(5, 777, 3, 1);
    // Item 777 is not in the item table. The current item is read first, and the row is expected
    // to be empty after that.
    EXPECT_TRUE(Table(5).CurrentSellingItem().IsEmpty());
    EXPECT_TRUE(Save::StoreTables().IsEmpty(5));
    rt->TakeErrors();
}

TEST_F(SalesTablesTest, TheLevelDecidesWhichTablesStand) {
    struct Case {
        const char* name;
        int level;
        int rowLevel;
    };
    const Case cases[] = {
        {"level 3", 3, 3},
        {"level 1", 1, 1},
        {"a level above the table reads the top row", 9, 6},
        {"a level below the table reads the first row", -2, 1},
    };
    BuildTables();
    // The levels fall to 1, rise above the top and fall below the first, so tables have to come
    // back as well as go.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save::Store().SetTableLevel(TableLevel(c.level));
        // The message carries no level, so the new one has to be saved before it is sent.
        MessageSystem::Publish(TableUpgradeMessage{});
        const int expected = MD::TableUpgrade().GetAmount(TableLevel(c.rowLevel));
        for (int id = 1; id <= 6; ++id) EXPECT_EQ(Table(id).gameObject()->activeSelf(), id <= expected) << id;
    }
}

TEST_F(SalesTablesTest, ASaleFromNowhereStartsInTheMiddleAtTheFirstTablesHeight) {
    BuildTables();
    // Table 0 stands for no table: x is 0 and y is table 1's -101. Table 3 lies at -250 + 300 =
    // 50.
    EXPECT_FLOAT_EQ(manager->GetTablePoint(0).x, 0.0f);
    EXPECT_FLOAT_EQ(manager->GetTablePoint(0).y, -101.0f);
    EXPECT_FLOAT_EQ(manager->GetTablePointX(3), 50.0f);
    EXPECT_FLOAT_EQ(manager->GetTablePoint(6).y, -106.0f);
}

} // namespace
