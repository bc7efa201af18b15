/*
 * Follows letters from posting to answering, as seen in the list window, its cells and the post
 * button. The save holds each letter's posted, new and cleared state, and the list is built from
 * it: posted letters without an answer, by posting time and then by table order. The post button
 * does not watch the save; it decides whether to show when it starts or is asked, and its mark
 * comes back when the list closes. Time matters, so the tests move the clock by hand between
 * postings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/TimeSpan.h"
#include "store/letters/LetterFixture.h"
#include "store/letters/LetterList.h"
#include "store/letters/LetterListCell.h"
#include "store/letters/LetterListWindow.h"
#include "store/letters/LetterPostButton.h"
#include "store/letters/LetterWindow.h"

namespace {

using namespace Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::SaveData::Save;

class LetterListTest : public store_testing::LetterFixture {
protected:
    std::vector<int> Listed(const LetterList* list) {
        std::vector<int> ids;
        for (const auto* l : list->Letters()) ids.push_back(l->Id());
        return ids;
    }
    // The cells on show, top first, as letter ids.
    std::vector<int> Cells(const LetterList* list) {
        // Reads the order from the cells on screen, so that a test can hold it against the list's
        // own order. The cast is unchecked and relies on this scroller's views being letter cells.
        std::vector<int> ids;
        for (auto* c : list->scroller()->scroller()->activeCellViews())
            ids.push_back(static_cast<LetterListCell*>(c)->letter()->Id());
        return ids;
    }
    LetterPostButton* PostButton() {
        return LetterTemplates::BuildPostButton(canvas->gameObject(), {-260, -420});
    }
};

TEST_F(LetterListTest, PostedLettersNotAnsweredOldestFirstAndTableOrderOnTies) {
    // Posting order, clearing and the expected result of one start. Letters are cleared after they
    // are posted, so one letter can carry both states.
    struct Case {
        const char* name;
        std::vector<int> postedInOrder;  // one second apart, unless `sameTime`
        bool sameTime;
        std::vector<int> cleared;
        std::vector<int> listed;
        bool empty, complete;
    };
    const Case cases[] = {
        {"by posting time", {7, 4, 2}, false, {}, {7, 4, 2}, false, false},
        {"equal times keep table order", {7, 2, 4}, true, {}, {4, 2, 7}, false, false},
        {"answered and posted both set: answered wins", {4, 2}, false, {4}, {2}, false, false},
        {"none posted, some left", {}, false, {4}, {}, true, false},
        {"every letter answered", {}, false, {4, 2, 7}, {}, false, true},
        {"answered ones posted again by a save from elsewhere", {4, 2, 7}, false, {4, 2, 7}, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new start drops the letters of the case before: the fourth case expects an empty list
        // though the third posted 4 and 2.
        NextStart();
        for (int id : c.postedInOrder) {
            Save::Letters().SetPosted(id, true);
            // Without the advance all stamps are equal: letters posted as 7, 2, 4 then list as 4,
            // 2, 7, the order of their table rows.
            if (!c.sameTime) clock().AdvanceSeconds(1);
        }
        for (int id : c.cleared) Save::Letters().SetCleared(id, true);
        LetterListWindow* window = LetterListWindow::Create(nullptr);
        window->Open();
        Step(12);
        LetterList* list = window->letterList();
        EXPECT_EQ(Listed(list), c.listed);
        EXPECT_EQ(Cells(list), c.listed);
        // The two notes exclude each other: one stands for nothing listed while letters remain
        // unanswered, the other for all three answered.
        EXPECT_EQ(list->emptyNode()->activeSelf(), c.empty);
        EXPECT_EQ(list->completeNode()->activeSelf(), c.complete);
        window->Close();
        Step(5);
    }
}

TEST_F(LetterListTest, LettersPostedInTheFutureOrAllAtOnceStillListInAStableOrder) {
    // A clock that went back: later postings carry earlier stamps.
    Save::Letters().SetPosted(2, true);
    // Letter 2 keeps its stamp, while 7 and 4 share one five hours earlier. They therefore come
    // first, and table order puts 4 before 7.
    clock().Advance(engine::TimeSpan::FromHours(-5));
    Save::Letters().SetPosted(7, true);
    Save::Letters().SetPosted(4, true);
    LetterListWindow* window = LetterListWindow::Create(nullptr);
    window->Open();
    Step(12);
    EXPECT_EQ(Listed(window->letterList()), (std::vector<int>{4, 7, 2}));
}

TEST_F(LetterListTest, PostButtonShowsByWhatIsPostedAndItsMarkByWhatIsNew) {
    struct Case {
        const char* name;
        std::vector<int> posted;
        std::vector<int> seen;
        bool shown, marked;
    };
    const Case cases[] = {
        {"nothing posted", {}, {}, false, false},
        {"posted, none new", {4, 2}, {4, 2}, true, false},
        {"posted, one new", {4, 2}, {4}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextStart();
        Post(c.posted);
        // Posted letters start out as new, so those seen have to be unmarked here.
        for (int id : c.seen) Save::Letters().SetNew(id, false);
        LetterPostButton* post = PostButton();
        Step();
        EXPECT_EQ(post->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(post->newMark()->gameObject()->activeSelf(), c.marked);
        }
        // The button goes before the next case builds another on the same canvas.
        engine::GameObject::Destroy(post->gameObject());
        Step();
    }
}

TEST_F(LetterListTest, TheButtonStaysAsItWasUntilAskedAgainAndTheMarkFollowsTheListClosing) {
    Post({4});
    LetterPostButton* post = PostButton();
    Step();
    const float templateY = -420;
    // The button stands higher than the place it was built at, by Lift.
    EXPECT_FLOAT_EQ(post->button()->transform()->localPosition().y, templateY + LetterPostButton::Lift);
    ASSERT_TRUE(post->newMark()->gameObject()->activeSelf());

    Tap(post->button());
    auto* window = Find<LetterListWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(post->IsWindowOpened());
    EXPECT_FALSE(post->newMark()->gameObject()->activeSelf()) << "the tap hides the mark";

    // The letter is read and answered while the list is open.
    auto* cell = static_cast<LetterListCell*>(window->letterList()->scroller()->scroller()->activeCellViews().at(0));
    Tap(cell->button());
    auto* letterWindow = Find<LetterWindow>();
    ASSERT_NE(letterWindow, nullptr);
    // The answer is handed straight to the window: item 51 is the tart that letter 4 asks for, and
    // the fixture stocks one. The rewards dialog it opens is confirmed before the letter is
    // closed.
    letterWindow->OnItemSelected(Korvane::Scripts::MasterData::MD::Item().GetData(51));
    auto* rewards = Dialog();
    ASSERT_NE(rewards, nullptr);
    Tap(rewards->okButton());
    Tap(letterWindow->closeButton());
    EXPECT_TRUE(window->letterList()->Letters().empty()) << "the answered letter leaves the list at once";
    EXPECT_TRUE(window->letterList()->emptyNode()->activeSelf());
    // Letters 2 and 7 have no answer yet, so the list is empty but not complete.
    EXPECT_FALSE(window->letterList()->completeNode()->activeSelf());

    Post({2});  // posted meanwhile, and new
    Tap(window->closeButton());
    EXPECT_FALSE(post->IsWindowOpened());
    EXPECT_TRUE(post->newMark()->gameObject()->activeSelf()) << "the list's closing brings the mark back";
    EXPECT_TRUE(post->gameObject()->activeSelf());

    // Every letter gone: the button stays until the store asks again.
    Save::Letters().SetPosted(2, false);
    EXPECT_TRUE(post->gameObject()->activeSelf());
    // Letter 4 is answered and 2 is no longer posted. Changing the save left the button alone;
    // this call makes it look again and hide.
    post->ShowIfNeeded();
    EXPECT_FALSE(post->gameObject()->activeSelf());
}

TEST_F(LetterListTest, ACellShowsItsLetterAndATapClearsItsMarkOnly) {
    Post({2, 4});
    // Letter 4 counts as read, so the two cells differ in their marks. Letter 2 was posted a
    // second earlier and comes first.
    Save::Letters().SetNew(4, false);
    LetterListWindow* window = LetterListWindow::Create(nullptr);
    window->Open();
    Step(12);
    auto cells = window->letterList()->scroller()->scroller()->activeCellViews();
    ASSERT_EQ(cells.size(), 2u);
    auto* baker = static_cast<LetterListCell*>(cells[0]);
    const auto& letter2 = Korvane::Scripts::MasterData::MD::Letter().GetData(2);
    EXPECT_EQ(baker->title()->text(), letter2.Title());
    EXPECT_EQ(baker->name()->text(), Korvane::Scripts::MasterData::MD::LetterCustomer().GetData(3).Name());
    // Letter 2 comes from sender 3, whose row names character 2.
    EXPECT_EQ(baker->character()->GetCharacterId(), 2);
    EXPECT_TRUE(baker->newMark()->activeSelf());
    EXPECT_FALSE(static_cast<LetterListCell*>(cells[1])->newMark()->activeSelf());

    Tap(baker->button());
    EXPECT_FALSE(baker->newMark()->activeSelf());
    auto* letterWindow = Find<LetterWindow>();
    ASSERT_NE(letterWindow, nullptr);
    // The window must hold the table's own row, so addresses are compared.
    EXPECT_EQ(letterWindow->letter(), &letter2);
    EXPECT_EQ(letterWindow->transform()->parent(), window->transform()->parent()) << "beside the list";
    EXPECT_FALSE(Save::Letters().IsNew(2)) << "opening it is reading it";
}

} // namespace
