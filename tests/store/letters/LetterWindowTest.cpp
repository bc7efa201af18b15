/*
 * Checks how a posted letter is answered with an item: the letter window opens a choice, a
 * confirmed choice comes back to the window, and stock, money, letter flags and a sales message
 * follow from it. The helpers lead from OpenLetter through OpenChoice to Give, after which the
 * tests read the save, the published messages and the texts on show. Two tests write tables of
 * their own, and these reset the master data and start again before they open a window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/rules/Money.h"
#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/ui/InstantMessage.h"
#include "foundation/ui/MessageWindow.h"
#include "store/SalesMessage.h"
#include "store/letters/LetterFixture.h"
#include "store/letters/LetterItemInformationWindow.h"
#include "store/letters/LetterItemList.h"
#include "store/letters/LetterItemListCell.h"
#include "store/letters/LetterItemListCellButton.h"
#include "store/letters/LetterItemSelectWindow.h"
#include "store/letters/LetterRows.h"
#include "store/letters/LetterWindow.h"

namespace {

using namespace Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;

class LetterWindowTest : public store_testing::LetterFixture {
protected:
    void SetUp() override {
        LetterFixture::SetUp();
        Post({4, 2, 7});
        Save::Store().AddMoney(Korvane::Scripts::Scenes::Common::Money(1000));
        // Messages received from here on are collected in published, so a test can check that
        // exactly one was sent or that none was.
        sales = Korvane::Scripts::Scenes::Main::MessageSystem::Receive<SalesMessage>().Subscribe(
            [this](const SalesMessage& m) { published.push_back(m); });
    }
    void TearDown() override {
        // The callback captures this and writes to published, so the subscription has to end
        // before the fixture's members are gone.
        sales.Dispose();
        LetterFixture::TearDown();
    }

    LetterWindow* OpenLetter(int id) {
        LetterWindow* window = LetterWindow::Create(nullptr);
        window->Open(MD::Letter().GetData(id));
        Step(12);
        return window;
    }
    // Returns the last choice window found after the tap, or null when there is none.
    LetterItemSelectWindow* OpenChoice(LetterWindow* window) {
        Tap(window->itemSelectButton());
        auto choices = All<LetterItemSelectWindow>();
        return choices.empty() ? nullptr : choices.back();
    }
    // Only cells active in the scroller are visited, so items in other rows are missing. The
    // buttons that pad out a row are included and hold an empty item.
    static std::vector<LetterItemListCellButton*> Buttons(LetterItemSelectWindow* choice) {
        std::vector<LetterItemListCellButton*> out;
        for (auto* cell : choice->letterItemList()->scroller()->scroller()->activeCellViews())
            for (const auto& b : static_cast<LetterItemListCell*>(cell)->buttons()) out.push_back(b.get());
        return out;
    }
    // Null means that no active button shows the item; Give turns this into a failed assertion.
    static LetterItemListCellButton* ButtonOf(LetterItemSelectWindow* choice, int itemId) {
        for (auto* b : Buttons(choice))
            if (b->itemData().Id() == itemId) return b;
        return nullptr;
    }
    // Select, confirm, and answer the dialog.
    void Give(LetterItemSelectWindow* choice, int itemId, bool confirm = true) {
        LetterItemListCellButton* button = ButtonOf(choice, itemId);
        // A fatal assertion returns from this helper only, so the calling test goes on after a
        // failure here.
        ASSERT_NE(button, nullptr);
        Tap(button->button());
        // The first tap selects the item and the second, on the button already selected, asks for
        // confirmation. An item without stock gets no dialog, so Give suits only items in stock.
        Tap(button->button());
        auto* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        Tap(confirm ? dialog->actionButton() : dialog->cancelButton());
    }

    engine::Disposable sales;
    std::vector<SalesMessage> published;
};

TEST_F(LetterWindowTest, TheRightItemAnswersTheLetterAndPaysItsRewards) {
    LetterWindow* window = OpenLetter(4);
    // The amounts are read before the answer, so the checks below measure what the answer adds and
    // don't depend on the starting sums.
    const int money = Save::Store().GetMoney().IntValue();
    const int popularity = Save::SalesHolder().GetCollectablePopularityAmount().IntValue();
    const int energy = Save::SalesHolder().GetCollectableEnergyAmount().IntValue();
    LetterItemSelectWindow* choice = OpenChoice(window);
    ASSERT_NE(choice, nullptr);
    // Called for its side effect: the effects heard so far are dropped, so the count below covers
    // only those played by the answer.
    Effects();
    Give(choice, 51);
    Step(12);

    EXPECT_EQ(Save::Items().GetStock(51), 0);
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), money + 150) << "the money at once";
    EXPECT_EQ(Save::SalesHolder().GetCollectablePopularityAmount().IntValue(), popularity + 2) << "the popularity as pick-ups";
    EXPECT_EQ(Save::SalesHolder().GetCollectableEnergyAmount().IntValue(), energy + LetterWindow::RewardEnergy);
    EXPECT_TRUE(Save::Letters().IsCleared(4));
    EXPECT_FALSE(Save::Letters().IsPosted(4));
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].Situation, SalesMessage::SituationKind::AtWindow);
    EXPECT_EQ(published[0].TableId, 0);
    EXPECT_EQ(published[0].Sales.CustomerCount, 1);
    // The reward of 150 goes straight to the store's money. The message carries the other rewards,
    // 2 popularity and 20 energy, with its own money at 0.
    EXPECT_EQ(published[0].Sales.Money.IntValue(), 0) << "no coins";
    EXPECT_EQ(published[0].Sales.Popularity.IntValue(), 2);
    EXPECT_EQ(published[0].Sales.Energy.IntValue(), 20);
    const auto effects = Effects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), std::string("org_se_customer_pay@1.00")), 1) << ::testing::PrintToString(effects);

    EXPECT_EQ(window->messageLabel()->text(), MD::Letter().GetData(4).SuccessMessage()) << "the thanks, brackets kept";
    EXPECT_FALSE(window->itemSelectButton()->gameObject()->activeSelf());
    EXPECT_TRUE(Find<LetterItemSelectWindow>() == nullptr) << "the choice closes on the decision";
    auto* dialog = Dialog();
    ASSERT_NE(dialog, nullptr) << "the rewards are told";
    EXPECT_NE(dialog->messageLabel()->text().find(Korvane::Scripts::Scenes::Common::Money(150).ToString()),
              std::string::npos);
}

TEST_F(LetterWindowTest, AWrongItemIsUsedUpAndSendsTheLetterBackOut) {
    LetterWindow* window = OpenLetter(4);
    LetterItemSelectWindow* choice = OpenChoice(window);
    const int money = Save::Store().GetMoney().IntValue();
    Effects();
    Give(choice, 52);
    // The pie starts at 3, so a wrong answer costs one unit just as a right one does, but pays
    // nothing.
    EXPECT_EQ(Save::Items().GetStock(52), 2);
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), money);
    // Both flags are down after a wrong answer, while a right one leaves the letter cleared.
    // Without the cleared flag the letter stays out of the records.
    EXPECT_FALSE(Save::Letters().IsPosted(4));
    EXPECT_FALSE(Save::Letters().IsCleared(4)) << "it may be posted again";
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(window->messageLabel()->text(), MD::Letter().GetData(4).FailureMessage());
    EXPECT_FALSE(window->itemSelectButton()->gameObject()->activeSelf());
    const auto effects = Effects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), std::string("org_se_error@0.50")), effects.end());
}

TEST_F(LetterWindowTest, TheLetterIsAnsweredOncePerWindowWhateverReachesIt) {
    // A quick double tap opens two choices; both hear the one decision.
    LetterWindow* window = OpenLetter(4);
    window->OpenItemSelectWindow();
    window->OpenItemSelectWindow();
    Step(12);
    auto choices = All<LetterItemSelectWindow>();
    // Two windows have to be open here, otherwise the test would not show that one decision closes
    // both.
    ASSERT_EQ(choices.size(), 2u);
    const int money = Save::Store().GetMoney().IntValue();
    Give(choices.back(), 51);
    Step(12);
    EXPECT_EQ(Save::Items().GetStock(51), 0);
    // If the decision were acted on twice, the money would have risen by 300 and two messages
    // would have been published.
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), money + 150);
    EXPECT_EQ(published.size(), 1u);
    EXPECT_TRUE(All<LetterItemSelectWindow>().empty());

    // And after the answer nothing more is taken or paid.
    window->OnItemSelected(MD::Item().GetData(52));
    window->OpenItemSelectWindow();
    Step(12);
    // The pie would be down to 2 if the direct call to OnItemSelected had been accepted after the
    // answer.
    EXPECT_EQ(Save::Items().GetStock(52), 3);
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), money + 150);
    EXPECT_TRUE(All<LetterItemSelectWindow>().empty());
}

TEST_F(LetterWindowTest, BracketsBecomeOrangeInTheLetterTextOnly) {
    struct Case {
        std::string text, shown;
    };
    // Each pair of brackets is replaced on its own. In "[A] and [B]" a match running from the
    // first opening to the last closing bracket would colour the whole text as one span.
    const Case cases[] = {
        {"no brackets", "no brackets"},
        {"Send a [Tart] now", "Send a <color=orange>Tart</color> now"},
        {"[A] and [B]", "<color=orange>A</color> and <color=orange>B</color>"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LetterRows::Highlighted(c.text), c.shown) << c.text;
    LetterWindow* window = OpenLetter(4);
    EXPECT_EQ(window->messageLabel()->text(), LetterRows::Highlighted(MD::Letter().GetData(4).Message()));
    EXPECT_EQ(window->titleLabel()->text(), MD::Letter().GetData(4).Title());
    EXPECT_EQ(window->character()->GetCharacterId(), 18);
    // A normalized position of 1 is the top, so the letter starts at its first line.
    EXPECT_FLOAT_EQ(window->letterScrollRect()->verticalNormalizedPosition(), 1);
}

TEST_F(LetterWindowTest, OpeningALetterReadsItEvenWhenClosedUnanswered) {
    // Without this precondition the check after closing would also pass for a letter that had
    // never been new.
    ASSERT_TRUE(Save::Letters().IsNew(2));
    LetterWindow* window = OpenLetter(2);
    Tap(window->closeButton());
    EXPECT_FALSE(Save::Letters().IsNew(2));
    // Reading takes away only the new mark; the letter stays posted and can still be answered.
    EXPECT_TRUE(Save::Letters().IsPosted(2));
}

TEST_F(LetterWindowTest, TheChoiceOffersTheDiscoveredProductsOfTheRequestedItemsShopByNumber) {
    struct Case {
        int letter;
        std::vector<int> hidden;  // discovered no more
        std::vector<int> offered;
        bool empty;
    };
    const Case cases[] = {
        {4, {}, {52, 53, 51}, false},   // shop 1 by number; the jam out of stock stays; the cookie undiscovered
        {2, {}, {54}, false},           // shop 2
        {2, {54}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        // Product 54 is the only one offered for letter 2, so hiding it leaves the list empty. The
        // end of the loop makes it visible again, so that a case does not inherit what another has
        // hidden.
        for (int id : c.hidden) Save::Items().SetVisible(id, false);
        LetterWindow* window = OpenLetter(c.letter);
        LetterItemSelectWindow* choice = OpenChoice(window);
        ASSERT_NE(choice, nullptr);
        std::vector<int> offered;
        for (const auto& item : choice->letterItemList()->Items()) offered.push_back(item.Id());
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(choice->letterItemList()->emptyNode()->activeSelf(), c.empty);
        choice->Close();
        window->Close();
        Step(5);
        for (int id : c.hidden) Save::Items().SetVisible(id, true);
    }
}

TEST_F(LetterWindowTest, SixCandidatesMakeTwoRowsWithTwoInvisibleDisabledButtons) {
    // Sorted by number, 61 to 64 (1 to 4) fill the first row, and 65 (5) and 51 (12) start the
    // second, which leaves two of its four places empty. Item 52 has number 10 in the same shop
    // and would stand between 65 and 51, but it is not among the items made visible below. Item 54
    // belongs to the other shop.
    WriteItems(
        "51,12,Shop1,タルト,Tart,1,Food,1,40,2,20,Energy,2,0,0,説明,A tart.\n"
        "61,1,Shop1,a,A,1,Food,1,1,1,5,Energy,1,0,0,d,d\n62,2,Shop1,b,B,1,Food,1,1,1,5,Energy,1,0,0,d,d\n"
        "63,3,Shop1,c,C,1,Food,1,1,1,5,Energy,1,0,0,d,d\n64,4,Shop1,d,D,1,Food,1,1,1,5,Energy,1,0,0,d,d\n"
        "65,5,Shop1,e,E,1,Food,1,1,1,5,Energy,1,0,0,d,d\n"
        "54,13,Shop2,薬,Tonic,1,Other,1,30,1,5,Energy,1,0,0,説明,A tonic.\n"
        "52,10,Shop1,パイ,Pie,1,Food,1,50,1,5,Energy,1,0,0,説明,A pie.\n");
    MD::Reset();
    NextStart();
    // Discoveries and the posted flag are written after the restart, so the test does not rely on
    // what SetUp put in the save.
    for (int id : {51, 61, 62, 63, 64, 65}) Save::Items().SetVisible(id, true);
    Save::Letters().SetPosted(4, true);
    LetterItemSelectWindow* choice = OpenChoice(OpenLetter(4));
    Step(3);
    auto cells = choice->letterItemList()->scroller()->scroller()->activeCellViews();
    ASSERT_EQ(cells.size(), 2u);
    auto second = static_cast<LetterItemListCell*>(cells[1])->buttons();
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0]->itemData().Id(), 65);
    EXPECT_EQ(second[1]->itemData().Id(), 51);
    // The places after the last item keep their buttons, so that the row still has four, but these
    // are fully transparent and take no tap.
    for (int i : {2, 3}) {
        EXPECT_TRUE(second[i]->itemData().IsEmpty());
        EXPECT_FLOAT_EQ(second[i]->canvasGroup()->alpha(), 0);
        EXPECT_FALSE(second[i]->button()->IsEnabled());
    }
    EXPECT_FLOAT_EQ(second[1]->canvasGroup()->alpha(), 1);
}

TEST_F(LetterWindowTest, OnlyTheRequestedItemGlowsAndOnlyInNewGamePlus) {
    for (bool newGamePlus : {false, true}) {
        SCOPED_TRACE(newGamePlus ? "New Game+" : "first game");
        // The gameplay count is what tells the two games apart here: 1 is the first game and 2 is
        // New Game+.
        Save::Log().SetGameplayCount(newGamePlus ? 2 : 1);
        LetterWindow* window = OpenLetter(4);
        LetterItemSelectWindow* choice = OpenChoice(window);
        for (auto* b : Buttons(choice)) {
            // Padding buttons carry no item, so there is nothing to compare with the requested
            // one.
            if (b->itemData().IsEmpty()) continue;
            // Item 51 is the right answer to letter 4, so in New Game+ the glow gives the answer
            // away, and in a first game no button glows.
            EXPECT_EQ(b->IsGlowing(), newGamePlus && b->itemData().Id() == 51) << b->itemData().Id();
        }
        choice->Close();
        window->Close();
        Step(5);
    }
}

TEST_F(LetterWindowTest, SelectingFramesOneItemAndShowsIt_NoStockAndCancelKeepTheChoice) {
    LetterItemSelectWindow* choice = OpenChoice(OpenLetter(4));
    LetterItemInformationWindow* information = choice->information();
    // The information panel stays hidden until an item is selected.
    EXPECT_FALSE(information->gameObject()->activeSelf());
    LetterItemListCellButton* pie = ButtonOf(choice, 52);
    LetterItemListCellButton* jam = ButtonOf(choice, 53);
    Tap(pie->button());
    EXPECT_TRUE(pie->selectedFrame()->activeSelf());
    EXPECT_TRUE(information->gameObject()->activeSelf());
    EXPECT_EQ(information->itemData().Id(), 52);

    // The jam has no stock: a second tap tells so and asks nothing.
    Tap(jam->button());
    // Selecting the jam has to release the pie, since only one item may be framed at a time.
    EXPECT_FALSE(pie->selectedFrame()->activeSelf());
    EXPECT_TRUE(jam->selectedFrame()->activeSelf());
    Tap(jam->button());
    EXPECT_EQ(Find<Korvane::Scripts::UI::MessageWindow>(), nullptr);
    EXPECT_NE(Find<Korvane::Scripts::Scenes::Common::InstantMessage>(), nullptr);
    Step(60);

    // A cancelled dialog leaves the window open with the item still framed.
    Effects();
    // The jam is the selected item at this point, so the first tap inside Give moves the frame
    // back to the pie and the second asks for confirmation.
    Give(choice, 52, false);
    EXPECT_NE(Find<LetterItemSelectWindow>(), nullptr);
    EXPECT_TRUE(pie->selectedFrame()->activeSelf());
    EXPECT_EQ(Save::Items().GetStock(52), 3);
    const auto effects = Effects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), std::string("org_se_cancel@0.40")), effects.end());

    // A button given another item lets go of the one it showed.
    pie->Setup(MD::Item().GetData(54), MD::Item().GetData(51));
    // The pie's button was the selected one, so the panel has to be emptied along with it;
    // otherwise it would go on describing item 52.
    EXPECT_FALSE(information->gameObject()->activeSelf());
    EXPECT_TRUE(information->itemData().IsEmpty());
}

TEST_F(LetterWindowTest, ALetterNamingRowsTheTablesLackShowsWithoutThemAndCannotBeAnswered) {
    WriteLetters("4,9,題,Title,[x],[x],y,y,n,n,999,100,1,1,0,0\n");
    MD::Reset();
    NextStart();
    Save::Letters().SetPosted(4, true);
    LetterWindow* window = OpenLetter(4);
    // The letter still opens when its character and its item cannot be found; only the parts that
    // need them are hidden.
    EXPECT_FALSE(window->character()->gameObject()->activeSelf());
    EXPECT_FALSE(window->itemSelectButton()->gameObject()->activeSelf());
    // The direct call goes round the hidden button and shows that the method itself refuses to
    // open a choice.
    window->OpenItemSelectWindow();
    Step(3);
    EXPECT_TRUE(All<LetterItemSelectWindow>().empty());
    ASSERT_EQ(rt->errors().size(), 1u) << "reported once";
    EXPECT_NE(rt->errors()[0].find("letter 4"), std::string::npos);
    // The error is expected, so it is taken from the runtime once the checks above have read it.
    rt->TakeErrors();
}

} // namespace
