/*
 * Checks that answered letters can be listed and reread. The cleared flags in the save decide
 * which letters are listed; a tap on a row opens the record window, whose switch turns between the
 * letter and its thanks. The tests write the flags first and open the list afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "store/letters/LetterFixture.h"
#include "store/letters/LetterListCell.h"
#include "store/letters/LetterRecordList.h"
#include "store/letters/LetterRecordListWindow.h"
#include "store/letters/LetterRecordWindow.h"
#include "store/letters/LetterRows.h"

namespace {

using namespace Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;

class LetterRecordsTest : public store_testing::LetterFixture {
protected:
    LetterRecordListWindow* OpenRecords() {
        LetterRecordListWindow* window = LetterRecordListWindow::Create(nullptr);
        window->Open();
        Step(12);
        return window;
    }
    // The ids keep the list's own order, so comparing them checks order as well as membership.
    static std::vector<int> Listed(const LetterRecordList* list) {
        std::vector<int> ids;
        for (const auto* l : list->Letters()) ids.push_back(l->Id());
        return ids;
    }
};

TEST_F(LetterRecordsTest, TheAnsweredLettersInTableOrderNotInTheOrderAnswered) {
    struct Case {
        std::vector<int> clearedInOrder;
        std::vector<int> listed;
    };
    // The last case lists 4, 2, 7, which is neither the order of the ids nor that of clearing.
    const Case cases[] = {{{}, {}}, {{7, 4}, {4, 7}}, {{2, 7, 4}, {4, 2, 7}}};
    for (const Case& c : cases) {
        NextStart();
        for (int id : c.clearedInOrder) Save::Letters().SetCleared(id, true);
        // In the first two cases letter 2 is posted but not cleared, so a list built from posted
        // letters would wrongly show it.
        Save::Letters().SetPosted(2, true);  // the mailbox does not count
        LetterRecordListWindow* window = OpenRecords();
        EXPECT_EQ(Listed(window->letterList()), c.listed);
        EXPECT_EQ(window->letterList()->emptyNode()->activeSelf(), c.listed.empty());
        window->Close();
        Step(5);
    }
}

TEST_F(LetterRecordsTest, ATappedRecordOpensAndTheSwitchAlternatesLetterAndThanksFromTheTop) {
    Save::Letters().SetCleared(4, true);
    LetterRecordListWindow* list = OpenRecords();
    auto cells = list->letterList()->scroller()->scroller()->activeCellViews();
    ASSERT_EQ(cells.size(), 1u);
    Tap(static_cast<LetterListCell*>(cells[0])->button());
    auto* record = Find<LetterRecordWindow>();
    ASSERT_NE(record, nullptr);
    const auto& letter = MD::Letter().GetData(4);
    EXPECT_EQ(record->titleLabel()->text(), letter.Title());
    const std::string texts[] = {LetterRows::Highlighted(letter.Message()), letter.SuccessMessage()};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(record->messageLabel()->text(), texts[k % 2]);
        EXPECT_EQ(record->isDisplayingSuccessLetter(), k % 2 == 1);
        EXPECT_FLOAT_EQ(record->letterScrollRect()->verticalNormalizedPosition(), 1);
        // Scrolls to the bottom so that the check for 1 in the next pass holds only if the switch
        // returns to the top.
        record->letterScrollRect()->SetVerticalNormalizedPosition(0);
        Tap(record->switchButton());
    }
    EXPECT_TRUE(Save::Letters().IsCleared(4)) << "reading changes nothing";
    Tap(record->closeButton());
    EXPECT_EQ(Find<LetterRecordWindow>(), nullptr);
    EXPECT_EQ(Listed(list->letterList()), std::vector<int>{4});
}

} // namespace
