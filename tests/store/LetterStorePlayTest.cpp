/*
 * Plays the store end to end through one long test that acts by pointer taps and reads the outcome
 * from the saved records, the open windows and the played events. Small helpers poll the scene
 * frame by frame, because windows, cells and dialogs turn up some frames after the tap that asks
 * for them. The stages share one save and one running scene, so their order matters: the sales
 * fill the fever gauge, the fever comes before rank 2, rank 2 brings the letters, and the answered
 * letter is reread at the end. Where a stage needs longer play than the test can afford, the save
 * is written directly and the visible step is still done by tapping.
 */
#include "store/StoreSceneFixture.h"

#include "data/master/types/InteriorCategory.h"
#include "foundation/ui/InteriorTab.h"
#include "foundation/ui/WindowController.h"
#include "menu/MainMenu.h"
#include "store/adviser/AdviserMenuWindow.h"
#include "store/adviser/StoreAdviser.h"
#include "store/floor/SalesCoinController.h"
#include "store/interiors/InteriorButton.h"
#include "store/interiors/InteriorListWindow.h"
#include "store/interiors/StoreFloor.h"
#include "store/letters/LetterItemListCellButton.h"
#include "store/letters/LetterItemSelectWindow.h"
#include "store/letters/LetterList.h"
#include "store/letters/LetterListCell.h"
#include "store/letters/LetterListWindow.h"
#include "store/letters/LetterPostButton.h"
#include "store/letters/LetterRecordList.h"
#include "store/letters/LetterRecordListWindow.h"
#include "store/letters/LetterRecordWindow.h"
#include "store/letters/LetterRows.h"
#include "store/letters/LetterWindow.h"

namespace {

using namespace store_scene_testing;
using Korvane::Scripts::MasterData::Types::InteriorCategory;
using Korvane::Scripts::UI::CustomButton;

// The whole store played by pointer events from an empty folder on the fake clock: the opening,
// a fever, rank 2, a letter answered, the adviser's menu with interiors, auto set and a table,
// a tab away and back, and the letter reread from the menu tab.
class LetterStorePlayTest : public StoreSceneFixture {
protected:
    // A window counts as opened when its object is active in the hierarchy and its
    // WindowController reports IsOpened, so one that exists but has not finished opening is passed
    // over. The first match is returned, or nullptr when there is none.
    template <class T>
    T* Opened() {
        for (auto* w : engine().scenes().FindObjectsByType<T>()) {
            auto* controller = w->template GetComponent<Korvane::Scripts::UI::WindowController>();
            if (w->gameObject()->activeInHierarchy() && controller && controller->IsOpened()) return w;
        }
        return nullptr;
    }
    template <class T>
    T* StepUntilOpened(int maxFrames = 90) {
        T* window = nullptr;
        // The condition stores the window as it tests for it. On a timeout the pointer stays null,
        // which is why the result of StepUntil can be dropped and callers check the pointer
        // instead.
        rt->StepUntil([&] { return (window = Opened<T>()) != nullptr; }, maxFrames);
        return window;
    }
    // The tap a player makes on a dialog's button, with any talk event before it played out.
    bool AnswerNextDialog(bool action) {
        MessageWindow* dialog = NextDialog();
        if (!dialog) return false;
        Step(5);
        Answer(action ? dialog->actionButton() : dialog->okButton());
        return true;
    }
    // One finger down on the first coin lying, through every other, and up.
    int SweepCoins() {
        std::vector<engine::Vector2> points;
        // All positions are taken before the finger goes down, so the path stays fixed even if
        // coins vanish or new ones drop during the sweep.
        for (auto* coin : engine().scenes().FindObjectsByType<Coins::SalesCoinController>())
            if (coin->gameObject()->activeInHierarchy() && coin->IsCollectable()) points.push_back(PointOf(coin));
        // With no coin to collect the method returns before sending any pointer event, so it can
        // be called again on each poll until it gives a count above 0.
        if (points.empty()) return 0;
        auto& events = engine::EventSystem::Current();
        // No release is sent between points: each pressed event moves the same finger on, with one
        // frame for the scene to react.
        for (const auto& p : points) {
            events.InjectPointer(p, true);
            Step();
        }
        // The release ends the gesture where it stopped; without it the pointer would still be
        // down when the next tap comes.
        events.InjectPointer(points.back(), false);
        Step();
        return static_cast<int>(points.size());
    }
    // Counts over all the effects recorded so far, matching part of the clip name, so a caller
    // takes a figure before an action and compares the difference.
    int Effects(const std::string& part) {
        int n = 0;
        for (const auto& e : audio().effects())
            if (e.clip.find(part) != std::string::npos) ++n;
        return n;
    }
    CustomButton* ActiveButtonNamed(const std::string& name) {
        for (auto* b : engine().scenes().FindObjectsByType<CustomButton>())
            if (b->gameObject()->name() == name && b->gameObject()->activeInHierarchy()) return b;
        return nullptr;
    }
    // Item `id` from storage onto table 1 through the picker; a table still selling is chosen by
    // a first tap and opens the picker on the second.
    void PutOnTableOne(int id) {
        TapAnything(Table(1));
        // Ten frames tell the two cases apart: the second tap is sent only if the first one has
        // not opened the picker by then.
        if (!StepUntilOpened<SellingItemSelectWindow>(10)) TapAnything(Table(1));
        ASSERT_NE(StepUntilOpened<SellingItemSelectWindow>(), nullptr);
        // The picker can be open before its cells exist, so the wait for the cell is separate from
        // the wait for the window.
        ASSERT_TRUE(rt->StepUntil([this, id] { return CellOf(id) != nullptr; }, 30));
        TapAnything(CellOf(id));
        Step(5);
        // The first tap on a cell selects it and the second one confirms. The cell is looked up
        // anew for the second tap.
        TapAnything(CellOf(id));
        rt->StepUntil([this] { return !Find<SellingItemSelectWindow>(); }, 60);
        // The saved table is the real check here. A failed ASSERT leaves just this helper, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(Save::StoreTables().GetItem(1).first, id);
    }
    void PlayOpening() {
        EnterFirstGame();
        ASSERT_TRUE(AnswerNextDialog(true));
        // The guide has to reach the point where it asks for an item and fall silent before table
        // 1 is tapped.
        ASSERT_TRUE(PlayUntil([this] { return TutorialPlayer::IsPlayed(Kind::SelectSellingItem) && NoEventPlays(); }));
        TapAnything(Table(1));
        ASSERT_NE(StepUntilOpened<SellingItemSelectWindow>(), nullptr);
        ASSERT_TRUE(rt->StepUntil([this] { return CellOf(1) != nullptr; }, 30));
        TapAnything(CellOf(1));
        Step(5);
        TapAnything(CellOf(1));
        rt->StepUntil([this] { return !Find<SellingItemSelectWindow>(); }, 60);
        // GetItem gives the item id and then the amount, so this expects item 1 with five units on
        // the table.
        ASSERT_EQ(Save::StoreTables().GetItem(1), std::make_pair(1, 5));
        // Three units have to be sold to visitors before the closing part of the guide,
        // tutorial_19, is waited for.
        ASSERT_TRUE(PlayUntil([] { return Save::Items().GetSoldCount(1) >= 3; }, 60 * 240));
        ASSERT_TRUE(PlayUntil([this] { return Count("tutorial_19") == 1 && NoEventPlays(); }));
    }
};

TEST_F(LetterStorePlayTest, TheWholeStoreLoopFromAnEmptyFolderByPointer) {
    ASSERT_NO_FATAL_FAILURE(PlayOpening());
    EXPECT_EQ(Count("story_1"), 1);
    EXPECT_EQ(Count("tutorial_1"), 1);
    EXPECT_EQ(Count("tutorial_2"), 1);
    // The quest and town half of the guide plays in their own runs.
    TutorialPlayer::DisableTutorials();
    SceneTabBar::TutorialControl();

    // Coins swept by one finger reach the store's money.
    const int money0 = Save::Store().GetMoney().IntValue();
    // The condition does the sweep itself: it is tried on each poll and ends the wait the first
    // time it finds a coin. The money is read beforehand because the sweep steps frames of its
    // own.
    ASSERT_TRUE(rt->StepUntil([this] { return SweepCoins() > 0; }, 60 * 60));
    ASSERT_TRUE(rt->StepUntil([money0] { return Save::Store().GetMoney().IntValue() > money0; }, 120));

    // More stock, put out through the selling window, keeps the visitors buying; the gauge,
    // nearly full as after a long day, fills with the next sales.
    Save::Items().SetStock(1, 60);
    // The points are set short of the 1000 the gauge holds, so the button is still enabled by real
    // sales and not by this line.
    Save::Store().SetFeverPoint(Korvane::Scripts::Scenes::Common::FeverPoint(990));
    // Stock has to be in storage before this call, since the picker offers what storage holds.
    ASSERT_NO_FATAL_FAILURE(PutOnTableOne(1));
    FeverButton* fever = Find<FeverButton>();
    ASSERT_NE(fever, nullptr);
    ASSERT_TRUE(PlayUntil([fever] { return fever->feverButton()->IsEnabled(); }, 60 * 600))
        << Save::Store().GetFeverPoint().IntValue() << " sold " << Save::Items().GetSoldCount(1) << " table "
        << Save::StoreTables().GetItem(1).second << " events " << ::testing::PrintToString(events);
    StoreAdviser* adviser = Find<StoreAdviser>();
    ASSERT_NE(adviser, nullptr);
    EXPECT_FALSE(adviser->IsDancing());
    TapAnything(fever->feverButton());
    // The tap need not start the fever at once, so the saved state is polled while any event that
    // comes first is played through.
    ASSERT_TRUE(PlayUntil([] { return StoreSaveUtility::IsFever(); }));
    ASSERT_TRUE(PlayUntil([this] { return NoEventPlays(); }));
    EXPECT_TRUE(rt->StepUntil([adviser] { return adviser->IsDancing(); }, 30)) << "she dances in the fever";
    ASSERT_TRUE(PlayUntil([] { return !StoreSaveUtility::IsFever(); }, 60 * 40));
    EXPECT_TRUE(rt->StepUntil([adviser] { return !adviser->IsDancing(); }, 60)) << "and stops after it";

    // Rank 2 by the button: the post box shows with its letters.
    const auto posts = fever->transform()->root()->gameObject()->GetComponentsInChildren<LetterPostButton>(true);
    // The post box is found although it is still switched off, as the next check shows, so the
    // search below the root has to take in inactive objects.
    ASSERT_EQ(posts.size(), 1u);
    LetterPostButton* post = posts.front();
    EXPECT_FALSE(post->gameObject()->activeSelf()) << "no letter before rank 2";
    // Popularity and total sales are written straight into the save to stand for a long run of
    // sales; the table is then refilled so that visitors can go on buying.
    Save::Store().SetPopularity(Korvane::Scripts::Scenes::Common::Popularity(3));
    Save::Store().SetTotalSales(Korvane::Scripts::Scenes::Common::Money(400));
    ASSERT_NO_FATAL_FAILURE(PutOnTableOne(1));
    RankUpButton* rankUp = nullptr;
    // The wait also clears its own path: a notice that opens meanwhile is answered with its ok
    // button, as the condition cannot hold while a dialog is up. The tap on the rank button needs
    // all three at once: the button there, no event playing and no dialog.
    ASSERT_TRUE(PlayUntil([&] {
        for (auto* b : engine().scenes().FindObjectsByType<RankUpButton>()) rankUp = b;
        if (MessageWindow* notice = OpenDialog()) Answer(notice->okButton());
        return rankUp != nullptr && NoEventPlays() && !OpenDialog();
    }, 60 * 60));
    Step(5);
    TapAnything(rankUp->button());
    ASSERT_TRUE(PlayUntil([] { return Save::Store().GetRank().IntValue() == 2; }, 60 * 60));
    // The saved rank can change before the story and the notices are over, so they are played out
    // before the post box is tapped.
    ASSERT_TRUE(PlayUntil([this] { return NoEventPlays() && !OpenDialog(); }, 60 * 30));
    EXPECT_EQ(Count("story_2"), 1);
    ASSERT_TRUE(post->gameObject()->activeSelf());
    ASSERT_GT(LetterPostButton::PostedLetterCount(), 0);
    EXPECT_TRUE(post->newMark()->gameObject()->activeSelf());

    // Post box, mailbox (its tutorial first), the first letter.
    Step(5);
    TapAnything(post->button());
    auto* mailbox = StepUntilOpened<LetterListWindow>();
    ASSERT_NE(mailbox, nullptr);
    // The mailbox guide has to finish before a cell is tapped.
    ASSERT_TRUE(PlayUntil([this] { return TutorialPlayer::IsPlayed(Kind::Letter) && NoEventPlays(); }));
    EXPECT_EQ(Count("tutorial_17"), 1);
    // Fails only if the bar is both active and at its default height, so either way of hiding it
    // passes: switched off or moved away.
    EXPECT_FALSE(SceneTabBar::Instance()->background()->gameObject()->activeInHierarchy() &&
                 SceneTabBar::Instance()->transform()->localPosition().y == SceneTabBar::Instance()->defaultPosition().y)
        << "the tab bar hides while the mailbox is up";
    // Cells can be inactive or carry no letter, and those are skipped. If several qualify, the
    // last one found is used.
    LetterListCell* cell = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        for (auto* c : engine().scenes().FindObjectsByType<LetterListCell>())
            if (c->gameObject()->activeInHierarchy() && c->letter()) cell = c;
        return cell != nullptr;
    }, 60));
    // The reference is used until the letter is reread from the menu tab, so the letter has to
    // outlive this cell. The address comparison below also needs the object itself and not a copy.
    const auto& letter = *cell->letter();
    TapAnything(cell->button());
    auto* window = StepUntilOpened<LetterWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->letter(), &letter);
    EXPECT_FALSE(Save::Letters().IsNew(letter.Id()));

    // The asked item, made in the town in a real game, lies in storage.
    Save::Items().SetVisible(letter.ItemId(), true);
    // Two units are stored so that giving one leaves a count of 1 to check, which tells one unit
    // taken from the whole stock taken.
    Save::Items().SetStock(letter.ItemId(), 2);
    Step(5);
    TapAnything(window->itemSelectButton());
    auto* choice = StepUntilOpened<LetterItemSelectWindow>();
    ASSERT_NE(choice, nullptr);
    LetterItemListCellButton* asked = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        for (auto* b : engine().scenes().FindObjectsByType<LetterItemListCellButton>())
            if (b->gameObject()->activeInHierarchy() && b->itemData().Id() == letter.ItemId()) asked = b;
        return asked != nullptr;
    }, 60));
    EXPECT_FALSE(asked->IsGlowing()) << "a first game gives no hint";
    TapAnything(asked->button());
    // The frame proves that the first tap merely selects; the second tap, five frames later,
    // brings up the confirming dialog.
    ASSERT_TRUE(asked->selectedFrame()->activeSelf());
    Step(5);
    TapAnything(asked->button());
    // Money, pay sounds and sale messages are noted before the dialog is answered, so the checks
    // after it measure the handover by difference.
    const int money1 = Save::Store().GetMoney().IntValue();
    const int pays = Effects("customer_pay");
    std::vector<SalesMessage> before = sales;
    MessageWindow* give = NextDialog();
    ASSERT_NE(give, nullptr);
    Step(5);
    Answer(give->actionButton());
    EXPECT_TRUE(Save::Letters().IsCleared(letter.Id()));
    EXPECT_FALSE(Save::Letters().IsPosted(letter.Id()));
    EXPECT_EQ(Save::Items().GetStock(letter.ItemId()), 1);
    // The reward reaches the store's money directly, with no coins to sweep, so the exact sum can
    // be checked straight after the answer.
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), money1 + letter.RewardMoney().IntValue());
    EXPECT_EQ(Effects("customer_pay"), pays + 1);
    ASSERT_EQ(sales.size(), before.size() + 1);
    EXPECT_EQ(sales.back().Situation, SalesMessage::SituationKind::AtWindow);
    EXPECT_EQ(window->messageLabel()->text(), letter.SuccessMessage());
    // With the button gone, the answered letter offers no way to choose an item again.
    EXPECT_FALSE(window->itemSelectButton()->gameObject()->activeSelf());
    // The reward's note, then the letter and the mailbox closed: the tab bar is back.
    ASSERT_TRUE(AnswerNextDialog(false));
    Step(10);
    // The item window may or may not have closed by itself after the gift, so it is closed only if
    // it is still up.
    if (auto* still = Opened<LetterItemSelectWindow>()) Tap(still->closeButton());
    Step(10);
    Tap(window->closeButton());
    Step(20);
    // The mailbox is looked up again so that the check covers its being open once more after the
    // letter window closes.
    mailbox = Opened<LetterListWindow>();
    ASSERT_NE(mailbox, nullptr);
    for (auto* c : engine().scenes().FindObjectsByType<LetterListCell>()) {
        // Inactive cells and cells without a letter are no evidence, so they are left out; a
        // mailbox with no letters left passes too.
        if (!c->gameObject()->activeInHierarchy() || !c->letter()) continue;
        EXPECT_NE(c->letter()->Id(), letter.Id()) << "the answered letter leaves the mailbox";
    }
    Tap(mailbox->closeButton());
    Step(30);
    EXPECT_EQ(Opened<LetterListWindow>(), nullptr);

    // The adviser's menu: floor 2 bought and laid at once.
    Save::Store().SetMoney(Korvane::Scripts::Scenes::Common::Money(20000));
    TapAnything(adviser);
    TapAnything(adviser);  // a second tap opens no second menu
    auto* menu = StepUntilOpened<AdviserMenuWindow>();
    ASSERT_NE(menu, nullptr);
    Step(10);
    // Counting all menu windows, and not just finding one, is what catches a second menu from the
    // double tap.
    EXPECT_EQ(engine().scenes().FindObjectsByType<AdviserMenuWindow>().size(), 1u);
    ASSERT_TRUE(menu->interiorButton()->IsEnabled());
    Tap(menu->interiorButton());
    auto* interiors = StepUntilOpened<InteriorListWindow>();
    ASSERT_NE(interiors, nullptr);
    ASSERT_TRUE(PlayUntil([this] { return TutorialPlayer::IsPlayed(Kind::Interior) && NoEventPlays(); }));
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "the menu hides under the interiors";
    // The buttons are searched after the tab of the wanted category has been tapped and ten frames
    // have passed, so the list can show that category.
    for (auto* tab : interiors->tabs())
        if (tab->category() == InteriorCategory::Floor) Tap(tab->button());
    Step(10);
    InteriorButton* floor2 = nullptr;
    // The floor is picked by category and number, because the number alone does not tell a floor
    // from another kind of interior. The pointer is borrowed from the window's list, so it is used
    // while that window is open.
    for (const auto& b : interiors->buttons())
        if (b && b->interior() && b->interior()->Category() == InteriorCategory::Floor && b->interior()->No() == 2)
            floor2 = b.get();
    ASSERT_NE(floor2, nullptr);
    // Price and money are read before the purchase, so the check is exact: the money falls by the
    // price and by nothing else.
    const int price = floor2->interior()->Price().IntValue();
    const int money2 = Save::Store().GetMoney().IntValue();
    Tap(floor2->button());
    MessageWindow* buy = NextDialog();
    ASSERT_NE(buy, nullptr);
    Step(5);
    Answer(buy->actionButton());
    EXPECT_TRUE(Save::StoreInteriors().GetBoughtFlag(floor2->interior()->Id()));
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), money2 - price);
    EXPECT_TRUE(floor2->check()->activeInHierarchy());
    auto* storeFloor = Find<StoreFloor>();
    ASSERT_NE(storeFloor, nullptr);
    // The sprite is checked while the interior window is still open, which shows that buying lays
    // the floor without waiting for the window to close.
    const auto floorSprite = storeFloor->spriteRenderer()->sprite();
    ASSERT_NE(floorSprite, nullptr);
    EXPECT_NE(floorSprite->name().find("store_floor_2"), std::string::npos) << floorSprite->name();
    Step(10);
    Tap(interiors->closeButton());
    menu = StepUntilOpened<AdviserMenuWindow>();
    ASSERT_NE(menu, nullptr) << "the menu comes back";

    // Auto set fills the table from storage and closes the menu.
    Save::Items().SetStock(2, 20);
    // Item 2 needs both stock and visibility set, as it has not come up earlier in this game.
    Save::Items().SetVisible(2, true);
    Step(10);
    Tap(menu->autoSetButton());
    ASSERT_TRUE(AnswerNextDialog(true));
    Step(30);
    EXPECT_EQ(Opened<AdviserMenuWindow>(), nullptr);
    // Which item the filling picks is left open, so the later check compares with what was found
    // here and not with a fixed id.
    EXPECT_GT(Save::StoreTables().GetItem(1).second, 0);

    // A table bought through the menu's upgrade window.
    TapAnything(adviser);
    menu = StepUntilOpened<AdviserMenuWindow>();
    ASSERT_NE(menu, nullptr);
    Step(10);
    Tap(menu->tableButton());
    auto* upgrade = StepUntilOpened<TableUpgradeWindow>();
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(PlayUntil([this] { return TutorialPlayer::IsPlayed(Kind::TableUpgrade) && NoEventPlays(); }));
    Step(10);
    // The new table carries the number of the new level: from level 1, one purchase gives level 2
    // and switches on table 2.
    const int level = Save::Store().GetTableLevel().IntValue();
    Tap(upgrade->tableUpgradeButton());
    EXPECT_EQ(Save::Store().GetTableLevel().IntValue(), level + 1);
    EXPECT_TRUE(Table(level + 1)->gameObject()->activeSelf());
    Step(10);
    Tap(upgrade->closeButton());
    Step(20);
    // Closing the upgrade window can bring the menu back, and it has to be gone before the tab bar
    // is tapped.
    if (auto* again = Opened<AdviserMenuWindow>()) Tap(again->closeButton());
    Step(30);
    // Noted for the return to the store. Only the item id is compared there, since sales can lower
    // the amount.
    const auto tables = Save::StoreTables().GetItem(1);
    const int tableLevel = Save::Store().GetTableLevel().IntValue();

    // A tab away and back: everything as left.
    TapAnything(SceneTabBar::Instance()->menuButton());
    ASSERT_TRUE(StepUntilShown("MenuScene"));
    Step(10);
    auto* mainMenu = Find<Korvane::Scripts::Scenes::Menu::MainMenu>();
    ASSERT_NE(mainMenu, nullptr);
    // The letter reread from the menu: the letter, then its thanks.
    Tap(mainMenu->letterButton());
    auto* records = StepUntilOpened<LetterRecordListWindow>();
    ASSERT_NE(records, nullptr);
    LetterListCell* record = nullptr;
    // The record list uses the same cell type as the mailbox, so the answered letter is singled
    // out by its id.
    ASSERT_TRUE(rt->StepUntil([&] {
        for (auto* c : engine().scenes().FindObjectsByType<LetterListCell>())
            if (c->gameObject()->activeInHierarchy() && c->letter() && c->letter()->Id() == letter.Id()) record = c;
        return record != nullptr;
    }, 60));
    Tap(record->button());
    auto* reread = StepUntilOpened<LetterRecordWindow>();
    ASSERT_NE(reread, nullptr);
    // The letter's own text is shown through LetterRows::Highlighted while the thanks are shown as
    // they stand, so the two checks compare against different forms.
    EXPECT_EQ(reread->messageLabel()->text(), Korvane::Scripts::Scenes::Store::LetterRows::Highlighted(letter.Message()));
    Tap(reread->switchButton());
    EXPECT_EQ(reread->messageLabel()->text(), letter.SuccessMessage());
    Step(5);
    Tap(reread->switchButton());
    EXPECT_EQ(reread->messageLabel()->text(), Korvane::Scripts::Scenes::Store::LetterRows::Highlighted(letter.Message()));
    Step(5);
    Tap(reread->closeButton());
    // Each window has to be gone before the one beneath it is closed.
    ASSERT_TRUE(rt->StepUntil([this] { return !Find<LetterRecordWindow>(); }, 60));
    Step(5);
    Tap(records->closeButton());
    ASSERT_TRUE(rt->StepUntil([this] { return !Find<LetterRecordListWindow>(); }, 60));

    Step(30);
    TapAnything(SceneTabBar::Instance()->storeButton());
    ASSERT_TRUE(StepUntilShown("StoreScene"));
    Step(30);
    EXPECT_EQ(Save::StoreTables().GetItem(1).first, tables.first);
    EXPECT_EQ(Save::Store().GetTableLevel().IntValue(), tableLevel);
    EXPECT_TRUE(Table(tableLevel)->gameObject()->activeSelf());
    // Leaving the store changes the scene, so the floor and the post box are looked up again and
    // pointers taken before the change are not used from here on.
    storeFloor = Find<StoreFloor>();
    ASSERT_NE(storeFloor, nullptr);
    EXPECT_NE(storeFloor->spriteRenderer()->sprite()->name().find("store_floor_2"), std::string::npos);
    EXPECT_TRUE(Find<LetterPostButton>()->gameObject()->activeSelf());
    EXPECT_EQ(Save::Store().GetRank().IntValue(), 2);
    // The streamed front() runs only when the check fails, and then the list has at least one line
    // to print.
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

} // namespace
