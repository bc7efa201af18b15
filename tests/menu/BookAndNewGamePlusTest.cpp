/*
 * Plays the item book and the New Game+ window through taps on the real menu and checks what the
 * player sees and what the save holds afterwards. The fixture shows the menu, and its helpers open
 * the book, bring a list row into view and wait for a message dialog. The tests change Save
 * directly to prepare a state, then step frames after each tap so that windows and cells can catch
 * up before anything is read. The New Game+ test also relaunches and follows the flow as far as
 * the store scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingAnalytics.h"
#include "engine/ui/ListScroller.h"
#include "foundation/ui/MessageWindow.h"
#include "menu/MenuFixture.h"
#include "menu/book/BookItemSelectWindow.h"
#include "menu/newgameplus/NewGamePlusWindow.h"
#include "store/StoreSceneManager.h"

namespace {

using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Menu::BookItemNumberKind;
using Korvane::Scripts::Scenes::Menu::NewGamePlusWindow;
using Korvane::Scripts::Scenes::Store::BookItemListCell;
using Korvane::Scripts::Scenes::Store::BookItemNumberKindButton;
using Korvane::Scripts::Scenes::Store::BookItemSelectWindow;
using Korvane::Scripts::UI::MessageWindow;

class BookAndNewGamePlusTest : public menu_test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The kind last chosen outlives the book window, so without this reset one test's choice
        // would be the next test's starting kind.
        BookItemNumberKindButton::ResetDefaultKind();
        ShowMenu();
    }
    BookItemSelectWindow* OpenBook() {
        Tap(mainMenu()->bookButton());
        Step(10);
        return OpenedWindow<BookItemSelectWindow>();
    }
    // The list jumps to the row and gets two frames to settle before the cell is asked for. The
    // result can be null, so callers check it before use.
    BookItemListCell* Row(BookItemSelectWindow* book, int index) {
        auto* scroller = book->bookItemList()->scroller()->scroller();
        scroller->JumpToDataIndex(index);
        Step(2);
        return static_cast<BookItemListCell*>(scroller->GetCellViewAtDataIndex(index));
    }
    // Waits up to 60 frames for a message window that has finished opening. If the time runs out,
    // the result is the last one found, which may be null or still opening.
    MessageWindow* Dialog() {
        MessageWindow* dialog = nullptr;
        rt->StepUntil([&] {
            dialog = Find<MessageWindow>();
            return dialog && dialog->windowController()->IsOpened();
        }, 60);
        return dialog;
    }
};

// Four to a row; the last row's spare slots invisible and untouchable; the rate truncated; the
// number kind kept from one book to the next.
TEST_F(BookAndNewGamePlusTest, BookRowsRatesAndTheKindKept) {
    const auto& items = MD::Item().GetAllData();
    const int count = static_cast<int>(items.size());
    // The values 0 and count are the two ends, and 1 shows the truncation: with 40 items, 1 * 100
    // / 40 is 2 and not 2.5. The last pass leaves every item visible, which the 100% label below
    // relies on.
    for (int visible : {0, 1, count}) {
        for (int i = 0; i < count; ++i) Save::Items().SetVisible(items[static_cast<size_t>(i)].Id(), i < visible);
        EXPECT_EQ(BookItemSelectWindow::CompleteRatePercent(), visible * 100 / count) << visible;
    }
    BookItemSelectWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->completeRateLabel()->text(), "100%");
    // Rounds up to whole rows. With 10 items, (10 + 3) / 4 gives 3 rows and the last one holds 10
    // - 2 * 4 = 2; with 8 items it gives 2 rows and a full last one of 4.
    const int rows = (count + 3) / 4;
    EXPECT_EQ(book->bookItemList()->scroller()->scroller()->numberOfCells(), rows);
    BookItemListCell* last = Row(book, rows - 1);
    ASSERT_NE(last, nullptr);
    const int filled = count - (rows - 1) * 4;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(last->button(k)->itemData() != nullptr, k < filled);
        EXPECT_EQ(last->button(k)->button()->IsEnabled(), k < filled);
        EXPECT_FLOAT_EQ(last->button(k)->canvasGroup()->alpha(), k < filled ? 1.f : 0.f);
    }

    // Kind: numbers, then units sold; closed and reopened, still units sold.
    EXPECT_EQ(book->kindButton()->kind(), BookItemNumberKind::No);
    Tap(book->kindButton()->button());
    Step(5);
    EXPECT_EQ(book->bookItemList()->numberKind(), BookItemNumberKind::Sales);
    Tap(book->closeButton());
    Step(20);
    book = OpenBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->kindButton()->kind(), BookItemNumberKind::Sales);
    // The cell's labels are checked as well, since the button could remember its kind while the
    // rows were still built with the default one.
    BookItemListCell* first = Row(book, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->button(0)->salesLabel()->gameObject()->activeSelf());
    EXPECT_FALSE(first->button(0)->noLabel()->gameObject()->activeSelf());
}

// A discovered item shows its details, an undiscovered one does nothing; a second tap on the
// selected item changes nothing.
TEST_F(BookAndNewGamePlusTest, OnlyDiscoveredItemsShowTheirDetails) {
    const auto& items = MD::Item().GetAllData();
    for (const auto& item : items) Save::Items().SetVisible(item.Id(), false);
    BookItemSelectWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    BookItemListCell* first = Row(book, 0);
    ASSERT_NE(first, nullptr);
    const auto* shown = first->button(1)->itemData();
    ASSERT_NE(shown, nullptr);
    Tap(first->button(1)->button());
    Step(5);
    EXPECT_FALSE(book->informationWindow()->gameObject()->activeSelf());
    // The item becomes visible while the book is open, and the next tap has to respect that
    // without the book being reopened.
    Save::Items().SetVisible(shown->Id(), true);
    Tap(first->button(1)->button());
    Step(5);
    EXPECT_TRUE(book->informationWindow()->gameObject()->activeSelf());
    // Compares addresses: the information window has to point at the same master record as the
    // cell.
    EXPECT_EQ(book->informationWindow()->itemData(), shown);
    EXPECT_TRUE(first->button(1)->selectedFrame()->activeSelf());
    // Drops the sounds of the earlier taps, so an empty list afterwards means that this tap played
    // none.
    audio().Clear();
    Tap(first->button(1)->button());
    Step(5);
    EXPECT_TRUE(audio().effects().empty());
    // Switching the kind sets the cells up again: the selection goes.
    Tap(book->kindButton()->button());
    Step(5);
    EXPECT_FALSE(book->informationWindow()->gameObject()->activeSelf());
}

// Declined, nothing changes and the window stays; accepted, the first New Game+ reports once,
// keeps the achievements and records, and the store starts as a first game behind white.
TEST_F(BookAndNewGamePlusTest, NewGamePlusDeclineAndAccept) {
    // Secret achievements stay open on purpose: the window has to be reachable with only the
    // ordinary ones cleared.
    for (const auto& row : MD::Achievement().GetAllData()) Save::Achievements().SetCleared(row.Id(), !row.Secret());
    Save::Log().SetGameplayCount(1);
    Save::Log().SetQuestCount(9);
    Save::Store().SetRank(Korvane::Scripts::Scenes::Common::StoreRank(7));
    // Stored before the relaunch because the checks below expect these values in the run that
    // follows.
    ASSERT_TRUE(Save::DoSave(true));
    Relaunch();
    Korvane::Scripts::Scenes::Common::Event::StoryTemplates::Register();
    ShowMenu();
    Tap(mainMenu()->newGamePlusButton());
    NewGamePlusWindow* window = OpenedWindow<NewGamePlusWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->playCountValueLabel()->text(), "1");

    Tap(window->newGameButton());
    MessageWindow* confirm = Dialog();
    ASSERT_NE(confirm, nullptr);
    Tap(confirm->cancelButton());
    // Gives the declined dialog time to close. Dialog searches by type, so a leftover window could
    // be taken for the second confirmation.
    Step(20);
    EXPECT_TRUE(window->windowController()->IsOpened());
    EXPECT_EQ(Save::Log().GetGameplayCount(), 1);
    EXPECT_EQ(Save::Store().GetRank().IntValue(), 7);

    // The cast to a reference throws if another analytics service is installed. The number of
    // events is noted after the decline, so the count below covers the accepted restart alone.
    auto& analytics = dynamic_cast<engine::RecordingAnalytics&>(engine::Analytics());
    const size_t before = analytics.Events().size();
    Tap(window->newGameButton());
    confirm = Dialog();
    ASSERT_NE(confirm, nullptr);
    Tap(confirm->actionButton());
    ASSERT_TRUE(StepUntilShown("StoreScene", 600));
    int restarts = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (size_t i = before; i < analytics.Events().size(); ++i) restarts += analytics.Events()[i].name == "game_restart_first_time";
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(Save::Log().GetGameplayCount(), 2);
    EXPECT_EQ(Save::Log().GetQuestCount(), 9);
    EXPECT_TRUE(Save::Achievements().IsCleared(1));
    EXPECT_EQ(Save::Store().GetRank().IntValue(), 1);
    auto* store = Find<Korvane::Scripts::Scenes::Store::StoreSceneManager>();
    ASSERT_NE(store, nullptr);
    // True although the gameplay count is now 2, so the store's flag does not simply mean a count
    // of 1.
    EXPECT_TRUE(store->isFirstGame());
}

} // namespace
