/*
 * Tests the adviser who stands in the store's world, the menu she opens and the windows reached
 * from it, and at the end the store master's walk into the shop. The characters are built from
 * their templates into a bare world with a camera and a canvas, without loading the store scene. A
 * test sets up Save, builds the adviser or creates the menu directly, then acts through real taps,
 * direct calls or fever messages and reads positions, windows and Save after some frames. The
 * dance tests use frames cut to fit the dance step, so they can name the exact place at the end of
 * a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/rules/StoreRank.h"
#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/ui/MessageWindow.h"
#include "menu/records/RecordWindow.h"
#include "store/FeverEndMessage.h"
#include "store/FeverStartMessage.h"
#include "store/StoreScreenFixture.h"
#include "store/adviser/AdviserMenuWindow.h"
#include "store/adviser/AdviserTemplates.h"
#include "store/adviser/StoreAdviser.h"
#include "store/adviser/StoreMaster.h"
#include "store/interiors/InteriorListWindow.h"
#include "store/interiors/InteriorTemplates.h"
#include "store/windows/TableUpgradeWindow.h"
#include "foundation/ui/TemplateLayout.h"
#include "foundation/StringExtensions.h"
#include "store/StoreSaveUtility.h"
#include "story/TutorialPlayer.h"

namespace {

using namespace Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Common::StoreRank;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;
using Korvane::Scripts::Scenes::Main::MessageSystem;

namespace UI = Korvane::Scripts::UI;

// Where the adviser is built. The tests measure her moves from the sprite's own x after building,
// not from this point.
constexpr engine::Vector3 Spot{-290, 96, 0};
// Eight frames a dance step, so the steps end on frames.
constexpr double DanceFrame = StoreAdviser::ActionDuration / 8.0;

class AdviserTest : public store_testing::StoreScreenFixture {
protected:
    void SetUp() override {
        StoreScreenFixture::SetUp();
        // The interior list is put in place before the master data is reset, so that the rows read
        // below come from it.
        CopyShipped("MasterData/interior_list.asset");
        Korvane::Scripts::MasterData::MD::Reset();
        NextStart();
        // Nothing counts as new to begin with; a test that needs a new interior marks it itself.
        for (const auto& row : Korvane::Scripts::MasterData::MD::Interior().GetAllData())
            Save::StoreInteriors().SetNew(row.Id(), false);
        AdviserTemplates::Register();
        InteriorTemplates::Register();
        Korvane::Scripts::Scenes::Menu::RecordWindow::RegisterTemplate();
        TableUpgradeWindow::RegisterTemplate();
        TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::Interior);
        Step();
    }
    // Runs one frame before handing her out, so a test sees her after her first update. What she
    // should find on entering, such as a running fever, has to be set before this call.
    StoreAdviser* Build() {
        StoreAdviser* adviser = AdviserTemplates::BuildAdviser(world(), Spot);
        Step();
        return adviser;
    }
    engine::Transform* world() {
        // Made on first use and then shared, so an adviser built later in the same test stands
        // under the same parent, which is also where her menu goes when no window parent is set.
        if (!_world) _world = engine::GameObject::Create("Store")->transform();
        return _world;
    }
    static float X(const StoreAdviser* a) { return a->sprite()->transform()->position().x; }
    // Turns seconds into whole dance frames: one ActionDuration gives 8 frames and half of one
    // gives 4. Rounding to the nearest keeps a quotient that comes out just under 8 from losing a
    // frame.
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / DanceFrame)), DanceFrame); }

    engine::Transform* _world = nullptr;
};

TEST_F(AdviserTest, TapsOpenOneMenuOnlyOnceTheTutorialIsOver) {
    StoreAdviser* adviser = Build();
    Tap(adviser->menuButton());
    EXPECT_TRUE(All<AdviserMenuWindow>().empty()) << "before the tutorial's end";
    EXPECT_FALSE(adviser->IsWindowOpen());

    FinishTutorial();
    std::vector<bool> seen;
    // The subscription reports the current value at once, which is the first false in the expected
    // list. The two OpenWindow calls add a single true, so the second one sent nothing.
    auto sub = adviser->IsWindowOpenAsObservable().Subscribe([&seen](bool open) { seen.push_back(open); });
    adviser->OpenWindow();
    adviser->OpenWindow();  // taps that reach her again open nothing more
    Step(12);
    EXPECT_EQ(All<AdviserMenuWindow>().size(), 1u);
    EXPECT_TRUE(adviser->IsWindowOpen());
    Tap(Find<AdviserMenuWindow>()->closeButton());
    EXPECT_FALSE(adviser->IsWindowOpen());
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    // The callback writes into a local vector, so it is detached before that vector goes away.
    sub.Dispose();
}

TEST_F(AdviserTest, TheBalloonShowsForANewVisibleInteriorOrUntilTheMenuIsFirstOpened) {
    struct Case {
        const char* name;
        bool tutorialFinished, menuOpened, newVisibleInterior;
        bool shown;
    };
    // The balloon shows for a new interior of rank 1 or below whatever else holds, and otherwise
    // when the tutorial is over and the menu has not been opened yet.
    const Case cases[] = {
        {"tutorial running, nothing new", false, false, false, false},
        {"tutorial running, a new interior", false, false, true, true},
        {"menu never opened", true, false, false, true},
        {"menu opened, nothing new", true, true, false, false},
        {"menu opened, a new interior", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextStart();
        // Interiors above rank 1 stay marked as seen, since the case is about pieces that are new
        // and visible.
        for (const auto& row : Korvane::Scripts::MasterData::MD::Interior().GetAllData())
            Save::StoreInteriors().SetNew(row.Id(), c.newVisibleInterior && row.Rank().IntValue() <= 1);
        if (c.tutorialFinished) FinishTutorial();
        Save::Log().SetAdviserMenuOpened(c.menuOpened);
        StoreAdviser* adviser = Build();
        EXPECT_EQ(adviser->messageBalloon()->activeSelf(), c.shown);
        engine::GameObject::Destroy(adviser->gameObject());
        // Destroy takes effect with the next frame, so one is run before the following case builds
        // its own adviser.
        Step();
    }
}

TEST_F(AdviserTest, OpeningTheMenuTheFirstTimeEndsTheBalloon) {
    FinishTutorial();
    StoreAdviser* adviser = Build();
    ASSERT_TRUE(adviser->messageBalloon()->activeSelf());
    AdviserMenuWindow* menu = adviser->OpenWindow();
    Step(12);
    // The flag and the balloon are read after the close, so the test covers opening and closing
    // together and does not say which of the two ends the balloon.
    Tap(menu->closeButton());
    EXPECT_TRUE(Save::Log().GetAdviserMenuOpened());
    EXPECT_FALSE(adviser->messageBalloon()->activeSelf());
}

TEST_F(AdviserTest, TheDanceStepsEvery0224SecondsAndAStopWaitsForTheCurrentStep) {
    StoreAdviser* adviser = Build();
    const float x0 = X(adviser);
    // The three places lie 75 apart and the middle one is 25 to the right of where she stands at
    // rest, so coming home differs from ending a step in the centre.
    EXPECT_FLOAT_EQ(adviser->leftPosition().x, x0 - 50);
    EXPECT_FLOAT_EQ(adviser->centerPosition().x, x0 + 25);
    EXPECT_FLOAT_EQ(adviser->rightPosition().x, x0 + 100);

    // Positions at the end of each step, from the fever's start: the jump to the left, then the
    // loop's turn, centre, right, turn, centre, left.
    MessageSystem::Publish(FeverStartMessage{});
    struct Mark {
        double at;
        float x;
    };
    const float L = x0 - 50, C = x0 + 25, R = x0 + 100;
    // Times are in steps since the start. The turns keep her place, which is why L and R each
    // appear twice in a row: she lands at 1 and turns until 2, lands at 4 and turns until 5.
    const Mark marks[] = {{1, L}, {2, L}, {3, C}, {4, R}, {5, R}, {6, C}, {7, L}, {8, L}, {9, C}};
    double now = 0;
    for (const Mark& m : marks) {
        // The marks count from the start of the fever while StepSeconds moves on from now, so the
        // difference is passed: from mark 3 to mark 4 that is one step, or 8 frames.
        StepSeconds(m.at * StoreAdviser::ActionDuration - now);
        now = m.at * StoreAdviser::ActionDuration;
        EXPECT_NEAR(X(adviser), m.x, 0.01f) << "after step " << m.at;
    }
    EXPECT_TRUE(adviser->IsDancing());

    // A fever end in the middle of the jump to the right: the jump ends there, then she goes home.
    StepSeconds(StoreAdviser::ActionDuration / 2);
    MessageSystem::Publish(FeverEndMessage{});
    StepSeconds(StoreAdviser::ActionDuration / 2);
    EXPECT_NEAR(X(adviser), R, 0.01f);
    // One step for the way home, and one frame more for her to finish it and stop dancing.
    StepSeconds(StoreAdviser::ActionDuration + DanceFrame);
    EXPECT_NEAR(X(adviser), x0, 0.01f);
    EXPECT_FALSE(adviser->IsDancing());
    StepSeconds(2);
    EXPECT_NEAR(X(adviser), x0, 0.01f) << "and stays";
}

TEST_F(AdviserTest, AFeverEndDuringTheFirstJumpIsKeptAndEnteringDuringAFeverDancesAtOnce) {
    StoreAdviser* adviser = Build();
    const float x0 = X(adviser);
    MessageSystem::Publish(FeverStartMessage{});
    StepSeconds(StoreAdviser::ActionDuration / 2);
    MessageSystem::Publish(FeverEndMessage{});
    // Three steps would take her well into the loop if the end message had been lost because it
    // came before the loop began.
    StepSeconds(StoreAdviser::ActionDuration * 3);
    EXPECT_NEAR(X(adviser), x0, 0.01f) << "home at the first check, not dancing on";
    EXPECT_FALSE(adviser->IsDancing());
    engine::GameObject::Destroy(adviser->gameObject());
    Step();

    // The fever starts while no adviser exists, so the new one cannot have heard it begin and must
    // find it running when she enters.
    Korvane::Scripts::Scenes::Store::StoreSaveUtility::StartFever();
    StoreAdviser* dancer = Build();
    StepSeconds(StoreAdviser::ActionDuration);
    EXPECT_TRUE(dancer->IsDancing());
    // She is built at the same spot, so the first adviser's x0 still holds. Build has already run
    // a frame of another length, so the time does not fall exactly on the end of the jump, hence
    // the wider tolerance.
    EXPECT_NEAR(X(dancer), x0 - 50, 1.5f);
}

TEST_F(AdviserTest, TheMenuLocksInteriorsBelowRankTwoAndTheOtherEntriesWork) {
    struct Case {
        int rank;
        bool locked;
    };
    FinishTutorial();
    // Ranks 1 and 2 are the two sides of the limit; 0 and 99 show that the lock depends on being
    // below 2, not on one exact rank.
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{99, false}}) {
        SCOPED_TRACE(c.rank);
        Save::Store().SetRank(StoreRank(c.rank));
        AdviserMenuWindow* menu = AdviserMenuWindow::Create(canvas->transform());
        menu->Open();
        Step(12);
        EXPECT_EQ(menu->interiorLockedNode()->activeSelf(), c.locked);
        if (c.locked) {
            EXPECT_EQ(menu->interiorRequredRankLabel()->text(),
                      Korvane::StringExtensions::Localized("AdviserMenuWindow/RequiredRank", 2));
            EXPECT_FALSE(menu->interiorNewMark()->activeSelf());
            // The tap lands on the lock itself and must not reach the interior entry.
            Tap(menu->interiorLockedNode()->GetComponent<engine::Image>());
            EXPECT_TRUE(All<InteriorListWindow>().empty());
        }
        Tap(menu->recordButton());
        auto* records = Find<Korvane::Scripts::Scenes::Menu::RecordWindow>();
        ASSERT_NE(records, nullptr);
        // The window is the menu's sibling, not its child: as a child it would disappear whenever
        // the menu is switched off.
        EXPECT_EQ(records->transform()->parent(), menu->transform()->parent());
        engine::GameObject::Destroy(records->gameObject());
        menu->Close();
        Step(5);
    }
}

TEST_F(AdviserTest, HerMenuOpensOnTheWindowLayerAndTheUpgradeWindowItOpensTakesTheTapOverIt) {
    FinishTutorial();
    TableUpgradeWindow::RegisterTemplate();
    Save::Store().SetMoney(Korvane::Scripts::Scenes::Common::Money(5000));
    StoreAdviser* adviser = Build();
    auto* layer = engine::GameObject::Create("Windows", canvas->transform());
    Korvane::Scripts::UI::TemplateLayout::Stretch(layer);
    // Has to come before OpenWindow, because the menu gets its parent when it is opened.
    adviser->SetWindowParent(layer->transform());
    AdviserMenuWindow* menu = adviser->OpenWindow();
    ASSERT_NE(menu, nullptr);
    Step(12);
    EXPECT_EQ(menu->transform()->parent(), layer->transform());
    Tap(menu->tableButton());
    auto* upgrade = Find<TableUpgradeWindow>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->transform()->parent(), layer->transform()) << "beside the menu";
    Step(12);
    // Opened after the menu, it lies over it: its buy button, not the menu's entry below, takes the tap.
    const int level = Save::Store().GetTableLevel().IntValue();
    // The tap goes by screen position, so whatever lies on top receives it. The level going up
    // shows that the buy button did, and the two checks after it show that no menu entry was hit
    // through the window.
    Tap(upgrade->tableUpgradeButton());
    EXPECT_EQ(Save::Store().GetTableLevel().IntValue(), level + 1);
    EXPECT_TRUE(All<InteriorListWindow>().empty());
    EXPECT_EQ(Find<Korvane::Scripts::Scenes::Menu::RecordWindow>(), nullptr);
}

// The adviser stands in the store's world, not under a canvas: the menu and every window it
// opens beside itself must bring their own canvas, or they are neither drawn nor tapped.
TEST_F(AdviserTest, EveryWindowTheMenuOpensBesideTheAdviserIsShownAboveItAndTakesItsTaps) {
    // An entry is a pointer to the menu's getter for its button, since each round opens a new
    // menu. The lookup is a function because the window exists only after the tap, and it gives
    // two nulls when no window is found.
    struct Case {
        const char* entry;
        UI::CustomButton* (AdviserMenuWindow::*button)() const;
        // The opened window's controller and close button.
        std::function<std::pair<UI::WindowController*, UI::CustomButton*>()> opened;
    };
    const Case cases[] = {
        {"records", &AdviserMenuWindow::recordButton,
         [this]() -> std::pair<UI::WindowController*, UI::CustomButton*> {
             auto* w = Find<Korvane::Scripts::Scenes::Menu::RecordWindow>();
             return {w ? w->windowController() : nullptr, w ? w->closeButton() : nullptr};
         }},
        {"table upgrade", &AdviserMenuWindow::tableButton,
         [this]() -> std::pair<UI::WindowController*, UI::CustomButton*> {
             auto* w = Find<TableUpgradeWindow>();
             return {w ? w->windowController() : nullptr, w ? w->closeButton() : nullptr};
         }},
        {"interiors", &AdviserMenuWindow::interiorButton,
         [this]() -> std::pair<UI::WindowController*, UI::CustomButton*> {
             auto* w = Find<InteriorListWindow>();
             return {w ? w->GetComponent<UI::WindowController>() : nullptr, w ? w->closeButton() : nullptr};
         }},
    };
    FinishTutorial();
    TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::TableUpgrade);
    // From rank 2 on the interiors entry is unlocked; below that the last case could not open its
    // window.
    Save::Store().SetRank(StoreRank(2));
    StoreAdviser* adviser = Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Held by a Ref, which turns false once the object is destroyed, so the check after the
        // close can tell whether the menu is still there.
        engine::Ref<AdviserMenuWindow> menu(adviser->OpenWindow());
        ASSERT_TRUE(menu);
        // No window parent was set for her, so the menu stands in the store's world and not under
        // the test's canvas.
        ASSERT_EQ(menu->transform()->parent(), world());
        Step(12);
        Tap((menu.get()->*c.button)());
        auto [controller, close] = c.opened();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->IsOpened());
        // The topmost thing under its close button is that button.
        const auto hits = engine::EventSystem::Current().RaycastAll(ScreenOf(close));
        ASSERT_FALSE(hits.empty());
        // The ray may hit a picture or label inside the button, so a descendant of it counts as
        // well.
        EXPECT_TRUE(hits.front().gameObject->transform()->IsChildOf(close->transform())) << hits.front().gameObject->name();
        engine::Ref<UI::WindowController> window(controller);
        Tap(close);
        Step(30);
        // A window may be closed by hiding or by being destroyed. The Ref is tested first, so a
        // destroyed one is not asked for its state.
        EXPECT_TRUE(!window || !window->IsOpened());
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->gameObject()->activeInHierarchy()) << "the menu is back";
        // An OpenWindow while her menu is up opens nothing new, so it is closed, with frames to
        // finish, before the next case.
        menu->Close();
        Step(30);
    }
}

TEST_F(AdviserTest, TheMenuHidesWhileTheInteriorWindowIsUpAndComesBackWithItsMark) {
    FinishTutorial();
    Save::Store().SetRank(StoreRank(2));
    const auto& wall2 = Korvane::Scripts::MasterData::MD::Interior().GetData(2);
    Save::StoreInteriors().SetNew(wall2.Id(), true);
    AdviserMenuWindow* menu = AdviserMenuWindow::Create(canvas->transform());
    menu->Open();
    Step(12);
    EXPECT_TRUE(menu->interiorNewMark()->activeSelf());
    Tap(menu->interiorButton());
    auto* interiors = Find<InteriorListWindow>();
    ASSERT_NE(interiors, nullptr);
    // The menu is switched off but lives on, so the same pointer is good after the interior window
    // closes.
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    Tap(interiors->closeButton());
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    // The mark was lit before the visit, so the menu must have read the new flags again on coming
    // back.
    EXPECT_FALSE(menu->interiorNewMark()->activeSelf()) << "the piece was seen";
}

TEST_F(AdviserTest, CancellingTheAutoSetLeavesTheTablesAndTheMenuAndAcceptingFillsThem) {
    FinishTutorial();
    // Gives the automatic filling something to put out; with nothing in storage, accepting could
    // not fill a table.
    Save::Items().SetStock(41, 30);
    AdviserMenuWindow* menu = AdviserMenuWindow::Create(canvas->transform());
    menu->Open();
    Step(12);
    Tap(menu->autoSetButton());
    auto* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->cancelButton());
    EXPECT_TRUE(Save::StoreTables().GetSellingTableIds().empty());
    EXPECT_NE(Find<AdviserMenuWindow>(), nullptr);

    Tap(menu->autoSetButton());
    // The first dialog was answered, so the second one is looked up afresh.
    dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->actionButton());
    EXPECT_FALSE(Save::StoreTables().GetSellingTableIds().empty());
    EXPECT_EQ(Find<AdviserMenuWindow>(), nullptr) << "the menu closes";
}

TEST_F(AdviserTest, TheStoreMasterWalksUpIntoTheShopInTheChosenLooks) {
    StoreMaster* master = AdviserTemplates::BuildStoreMaster(world(), {150, 110, 0});
    engine::Transform* t = master->animator()->transform();
    // No frame has run yet, so this is the start of the walk, the full distance below the target
    // of 110.
    EXPECT_FLOAT_EQ(t->localPosition().y, 110 - StoreMaster::AppearDistance);
    Step(9);
    // Nine frames in she is about halfway, with 8 units of leeway. The 12 frames after that, 21 in
    // all, are enough to arrive exactly.
    EXPECT_NEAR(t->localPosition().y, 110 - StoreMaster::AppearDistance / 2, 8);
    Step(12);
    EXPECT_FLOAT_EQ(t->localPosition().y, 110);
}

} // namespace
