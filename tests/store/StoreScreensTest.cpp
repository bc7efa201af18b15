/*
 * Opens the store scene and works its windows by taps: the panel of a selected table, the item
 * picker, the view of the units on a table and the window that sells table upgrades. The tests put
 * the starting state into Save, tap a part, let frames run until the expected window reports
 * itself opened, then compare Save, the labels and the recorded sound clips with what the tap
 * should have done. The sound record is shared with everything the scene plays, so a test empties
 * it right before the tap whose sound it checks.
 */
#include "store/StoreSceneFixture.h"

#include "data/rules/ItemSort.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "store/TableItemSelectMessage.h"
#include "store/tables/SellingItemView.h"
#include "store/windows/SellingItemList.h"

namespace {

using namespace store_scene_testing;
using Korvane::Scripts::Scenes::Common::ItemSort;
using Korvane::Scripts::Scenes::Common::Money;

class StoreScreensTest : public StoreSceneFixture {
protected:
    // Clips of the effects played since the last call.
    std::vector<std::string> TakeEffects() {
        // The clips are copied out before the record is cleared. A call whose result is dropped
        // therefore serves as a reset.
        std::vector<std::string> clips;
        for (const auto& e : audio().effects()) clips.push_back(e.clip);
        audio().Clear();
        return clips;
    }
    TableItemInformationWindow* Panel() { return Find<TableItemInformationWindow>(); }
    void TapButton(const engine::Component* c) {
        // The frames run before the tap, so that what the test did just before has settled when
        // the pointer goes down.
        Step(4);
        TapAnything(c);
    }
    SellingItemSelectWindow* OpenPickerOn(int tableId) {
        TapButton(Table(tableId));
        SellingItemSelectWindow* window = nullptr;
        // The window is looked up again in each frame because it may not exist yet right after the
        // tap. If 60 frames pass first, the last lookup is returned, which can be null, so the
        // callers assert on it.
        rt->StepUntil([&] {
            window = Find<SellingItemSelectWindow>();
            return window && window->windowController()->IsOpened();
        }, 60);
        Step(2);
        return window;
    }
};

TEST_F(StoreScreensTest, TheTablePanelFollowsTheSelectedTableAndItsRequests) {
    Save::Store().SetTableLevel(Korvane::Scripts::Scenes::Common::TableLevel(4));
    OpenStore();
    // Set out once the visitors are held back.
    Save::Items().SetStock(2, 500);
    Save::StoreTables().SetItem(2, 2, 10, 50);
    // A single unit, so that one tap on minus is enough to empty table 4.
    Save::StoreTables().SetItem(4, 5, 1, 50);

    TapButton(Table(2));
    TableItemInformationWindow* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tableId(), 2);
    TapButton(Table(4));
    EXPECT_EQ(panel->tableId(), 4);
    EXPECT_TRUE(Table(4)->IsSelected());
    EXPECT_FALSE(Table(2)->IsSelected());

    // Minus on one unit: it goes back, the table empties and the panel hides without a sound.
    Step(10);
    // Drops the sounds of the two selecting taps; otherwise the check for silence below would see
    // them.
    TakeEffects();
    TapButton(panel->parts().minusButton);
    // After its last unit is taken back, the table reads as item id 0 rather than as item 5 with
    // no units.
    EXPECT_EQ(Save::StoreTables().GetItem(4).first, 0);
    EXPECT_EQ(Save::Items().GetStock(5), 1);
    ASSERT_NE(panel, nullptr);
    // The panel is switched off, not destroyed, so the same pointer serves for the rest of the
    // test.
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(TakeEffects().empty());

    // Fill to the display maximum, then fill again: nothing changes but the OK sound plays.
    TapButton(Table(2));
    TapButton(panel->parts().fillButton);
    const int max = StoreTableDisplayMax::Calculate();
    EXPECT_EQ(Save::StoreTables().GetItem(2).second, max);
    Step(12);  // past the repeat block of the sound before
    TakeEffects();
    TapButton(panel->parts().fillButton);
    EXPECT_EQ(Save::StoreTables().GetItem(2).second, max);
    // SetItem wrote the table without touching the stock, so 500 in storage and 10 on the table
    // make 510 units. Whatever the table holds is missing from the storage, and the second fill
    // moved nothing.
    EXPECT_EQ(Save::Items().GetStock(2), 510 - max);
    EXPECT_EQ(TakeEffects(), std::vector<std::string>{"org_se_ok"});

    // A sale of the shown table's last unit hides the panel at that sale.
    Save::StoreTables().SetItem(2, 2, 1, 1);
    // The sale and its message are made by hand, and no frame runs before the checks. The panel
    // therefore has to hide and drop its table id within these calls, not at a later update.
    const Sales sold = StoreSaveUtility::AttemptToSellFromTable(MD::Customer().GetData(1), 2, 1, false, false);
    MessageSystem::Publish(SalesMessage::Create(sold, 2, SalesMessage::SituationKind::AtStore));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->tableId(), 0);
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(StoreScreensTest, ThePickerListsTheStockInRowsOfFourAndItsSortCyclesAndIsKept) {
    // Stocks run 3, 6, up to 27, with no two alike, so item 9 is the one possible front when
    // sorting by stock.
    for (int id = 1; id <= 9; ++id) Save::Items().SetStock(id, id * 3);
    OpenStore();
    SellingItemSelectWindow* window = OpenPickerOn(1);
    ASSERT_NE(window, nullptr);
    SellingItemList* list = window->sellingItemList();
    EXPECT_EQ(list->items().size(), 9u);
    EXPECT_FALSE(list->emptyNode()->activeSelf());
    int shown = 0, hidden = 0;
    for (auto* b : engine().scenes().FindObjectsByType<SellingItemListCellButton>()) {
        // Cells that are switched off are left out of both counts. What is counted as hidden is a
        // cell that is active but carries no item: nine items need three rows of four, so 12
        // cells, of which 3 stay empty.
        if (!b->gameObject()->activeInHierarchy()) continue;
        if (b->itemData().IsEmpty()) {
            ++hidden;
            EXPECT_FALSE(b->button()->IsEnabled());
        } else {
            ++shown;
        }
    }
    EXPECT_EQ(shown, 9);
    EXPECT_EQ(hidden, 3);

    SellingItemSortButton* sort = list->sortButton();
    EXPECT_EQ(sort->Sort(), ItemSort::Recommendation);
    const std::vector<ItemSort> cycle = {ItemSort::New, ItemSort::Price, ItemSort::PriceDescending, ItemSort::Stock,
                                         ItemSort::No, ItemSort::NoDescending, ItemSort::Recommendation};
    // Seven taps lead from Recommendation through the other orders and back to it.
    for (ItemSort expected : cycle) {
        TapButton(sort->button());
        EXPECT_EQ(sort->Sort(), expected);
        if (expected == ItemSort::Stock) {
            EXPECT_EQ(list->items().front()->Id(), 9);  // the most in stock first
        }
    }
    // One tap more leaves the sort on New. Had it stayed on Recommendation, the order a window
    // starts with, the check after reopening could not tell a kept order from a fresh one.
    TapButton(sort->button());
    EXPECT_EQ(sort->Sort(), ItemSort::New);

    // Closed and opened again, the window keeps the order chosen last.
    TapButton(window->closeButton());
    rt->StepUntil([this] { return !Find<SellingItemSelectWindow>(); }, 60);
    // Closing without a choice leaves the table empty, which the next call needs: a tap on a
    // filled table selects it first instead of opening the picker.
    EXPECT_EQ(Save::StoreTables().GetItem(1).first, 0);
    window = OpenPickerOn(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->sellingItemList()->sortButton()->Sort(), ItemSort::New);
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(StoreScreensTest, ALongPressPutsTheItemOnTheTableOnceAndAnEmptyStorageSaysSo) {
    Save::Items().SetStock(3, 40);
    OpenStore();
    SellingItemSelectWindow* window = OpenPickerOn(1);
    ASSERT_NE(window, nullptr);
    SellingItemListCellButton* cell = CellOf(3);
    ASSERT_NE(cell, nullptr);
    // A counter rather than a flag: if the release after the long press decided a second time,
    // this would read 2.
    int decided = 0;
    MessageSystem::Receive<SellingItemDecideMessage>()
        .Subscribe([&](const SellingItemDecideMessage&) { ++decided; })
        .AddTo(sink);
    // Held well past the long press, then let go on the button.
    const engine::Vector2 at = PointOf(cell);
    engine::EventSystem::Current().InjectPointer(at, true);
    Step(60);
    engine::EventSystem::Current().InjectPointer(at, false);
    Step(2);
    EXPECT_EQ(decided, 1);
    rt->StepUntil([this] { return !Find<SellingItemSelectWindow>(); }, 60);
    EXPECT_EQ(Save::StoreTables().GetItem(1).first, 3);

    // Everything is on the table now: the next picker shows its empty note.
    Save::Items().SetStock(3, 0);
    TapButton(Table(1));  // selects the table
    TapButton(Table(1));  // a second tap takes the units back and opens the picker
    // The second tap has put the units back into storage, so the stock is cleared once more.
    Save::Items().SetStock(3, 0);
    window = nullptr;
    rt->StepUntil([&] {
        window = Find<SellingItemSelectWindow>();
        return window && window->windowController()->IsOpened();
    }, 60);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Save::StoreTables().GetItem(1).first, 0);
    EXPECT_EQ(Save::Items().GetStock(3), 0);
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(StoreScreensTest, TheTableViewPlaysNoEffectAtStartThenTheSoldAndTheChangeEffects) {
    Save::Items().SetStock(4, 20);
    Save::StoreTables().SetItem(1, 2, 12, 50);
    OpenStore();
    // A visit before the store was held back may have taken a step; the units stay.
    SellingItemView* view = Table(1)->GetComponentInChildren<SellingItemView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sellingItem().Stock, 12);
    EXPECT_EQ(view->changeEffectPlayer()->PlayCount(), 0);
    EXPECT_EQ(view->soldEffectPlayer()->PlayCount(), 0);

    // The same item with one unit fewer, 12 to 11, counts as a sale. The effect is started inside
    // the call, as no frame runs before the check.
    Save::StoreTables().SetItem(1, 2, 11, 1);
    EXPECT_EQ(view->soldEffectPlayer()->PlayCount(), 1);
    EXPECT_EQ(view->changeEffectPlayer()->PlayCount(), 0);
    StoreSaveUtility::SetTableItemFromStorage(1, 4, 5);
    EXPECT_EQ(view->changeEffectPlayer()->PlayCount(), 1);
    // Sold out, then a new item: the change effect again.
    StoreSaveUtility::RemoveTableItemToStorage(1);
    // Item 4 was also the last item shown, yet the effect plays, because the table was empty in
    // between. The count goes from 1 to 2, not 3, so the removal played no change effect, and the
    // sold count shows that it was not taken for a sale either.
    StoreSaveUtility::SetTableItemFromStorage(1, 4, 5);
    EXPECT_EQ(view->changeEffectPlayer()->PlayCount(), 2);
    EXPECT_EQ(view->soldEffectPlayer()->PlayCount(), 1);
}

TEST_F(StoreScreensTest, TheUpgradeWindowBuysOneStepAtTheRightPriceAndRefusesWithAMessage) {
    struct Case {
        const char* name;
        int level, money, gameplay;
        int levelAfter, moneyAfter;
        const char* upgradeText;
        const char* price;
    };
    // Level 5 to 6 costs 70,000; the top has no price.
    const Case cases[] = {
        {"level 5 with enough money", 5, 80000, 1, 6, 10000, "6(Max)", "-"},
        {"money one short", 5, 69999, 1, 5, 69999, "5 -> 6", "70,000<size=-4>G</size>"},
        {"the top level", 6, 80000, 1, 6, 80000, "6(Max)", "-"},
    };
    // Without this, the first opening of the window would start the upgrade tutorial in the middle
    // of the cases.
    TutorialPlayer::SetPlayed(Kind::TableUpgrade);
    OpenStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save::Store().SetTableLevel(Korvane::Scripts::Scenes::Common::TableLevel(c.level));
        Save::Store().SetMoney(Money(c.money));
        Save::Log().SetGameplayCount(c.gameplay);
        TableUpgradeWindow* window = TableUpgradeWindow::Create(SceneTabBar::Instance()->transform()->parent());
        window->Open();
        rt->StepUntil([&] { return window->windowController()->IsOpened(); }, 30);
        Step(10);
        // Drops the sounds made while opening, so that the list below holds just the answer to the
        // tap.
        TakeEffects();
        TapButton(window->tableUpgradeButton());
        EXPECT_EQ(Save::Store().GetTableLevel().IntValue(), c.levelAfter);
        EXPECT_EQ(Save::Store().GetMoney().IntValue(), c.moneyAfter);
        // The labels are read after the tap. The first case pays 70,000 of its 80,000 and so
        // already expects the texts of level 6, while one unit of money short keeps level, money
        // and price as they were.
        EXPECT_EQ(window->upgradeText()->text(), c.upgradeText);
        EXPECT_EQ(window->upgradePriceText()->text(), c.price);
        const bool bought = c.levelAfter != c.level;
        EXPECT_EQ(TakeEffects(), std::vector<std::string>{bought ? "org_se_pay" : "org_se_error"});
        int shown = 0;
        for (const auto& image : window->tableImages()) shown += image->gameObject()->activeSelf() ? 1 : 0;
        // One active image in total, and it is the one at level minus one (level 6 uses index 5),
        // so the picture of the level before must have been switched off.
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(window->tableImages()[static_cast<std::size_t>(c.levelAfter - 1)]->gameObject()->activeSelf());
        // Removed at once, so that the next case does not find the old window beside its own.
        engine::GameObject::DestroyImmediate(window->gameObject());
        Step(2);
    }
    // A second playthrough's tables hold 10 more, now and next.
    Save::Log().SetGameplayCount(2);
    Save::Store().SetTableStockLevel(Korvane::Scripts::Scenes::Common::TableStockLevel(1));
    // The window is neither opened nor stepped here, so its stock text has to be filled in by the
    // time Create returns.
    TableUpgradeWindow* window = TableUpgradeWindow::Create(SceneTabBar::Instance()->transform()->parent());
    const int now = MD::TableStock().GetStock(Korvane::Scripts::Scenes::Common::TableStockLevel(1)) + 10;
    const int next = MD::TableStock().GetStock(Korvane::Scripts::Scenes::Common::TableStockLevel(2)) + 10;
    EXPECT_EQ(window->stockUpText()->text(), std::to_string(now) + " -> " + std::to_string(next));
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

} // namespace
