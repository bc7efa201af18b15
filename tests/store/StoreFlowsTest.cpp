/*
 * Plays whole visits to the store, from the first questions of a new game to sales, bonuses, fever
 * and purchases, and checks the save, the dialogs and the recorded events. A test seeds the save
 * before the scene starts, enters by EnterFirstGame, OpenStore or Start, and then moves time on by
 * stepping frames. Reading a dialog's text also plays any talk event that comes before it, so
 * those reads drive the flow as well as check it. A dialog has to be answered before the flow can
 * reach the next one.
 */
#include "store/StoreSceneFixture.h"

#include "store/ItemBonusActivateMessage.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingHaptics.h"
#include "store/adviser/AdviserMenuWindow.h"

namespace {

using namespace store_scene_testing;
using Korvane::Scripts::Scenes::Common::Money;

class StoreFlowsTest : public StoreSceneFixture {
protected:
    std::string Key(std::string_view key) { return Korvane::StringExtensions::Localized(std::string(key)); }
    // Waits for the next dialog by playing through talk events. When none opens in time the text
    // is empty, so the caller's comparison fails instead of a null pointer being followed.
    std::string DialogText() {
        MessageWindow* dialog = NextDialog();
        return dialog ? dialog->messageLabel()->text() : "";
    }
};

// The two questions form a loop: cancel on the guide leads to the skip question, and cancel there
// leads back. Only the skip's action button gets out, by way of the help text, to the notification
// question.
TEST_F(StoreFlowsTest, RefusingTheGuideAsksAgainUntilTheSkipIsConfirmedThenTheNotificationQuestionOnce) {
    EnterFirstGame();
    ASSERT_EQ(DialogText(), Key("Tutorial/Confirm"));
    Answer(OpenDialog()->cancelButton());
    ASSERT_EQ(DialogText(), Key("Tutorial/SkipConfirm"));
    Answer(OpenDialog()->cancelButton());  // not skipping after all: the question again
    ASSERT_EQ(DialogText(), Key("Tutorial/Confirm"));
    Answer(OpenDialog()->cancelButton());
    ASSERT_EQ(DialogText(), Key("Tutorial/SkipConfirm"));
    Answer(OpenDialog()->actionButton());
    ASSERT_EQ(DialogText(), Key("Tutorial/Help"));
    Answer(OpenDialog()->okButton());
    EXPECT_TRUE(Korvane::Scripts::Scenes::Main::SaveUtility::TutorialFinished());
    ASSERT_EQ(DialogText(), Key("Notification/Request"));
    Answer(OpenDialog()->cancelButton());
    ASSERT_EQ(DialogText(), Key("Notification/Finish"));
    Answer(OpenDialog()->okButton());
    Step(10);
    // Asked and refused are kept apart: the request counts as made, which stops it from being
    // asked again, while the setting itself stays off.
    EXPECT_TRUE(Save::Log().GetNotificationRequested());
    EXPECT_FALSE(Save::Config().GetNotification());
    EXPECT_FALSE(OpenDialog());
    // The guide's first talk event must not have started at any point, as the guide was skipped.
    EXPECT_EQ(Count("tutorial_1"), 0);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(StoreFlowsTest, ANewGamePlusPlaysTheOpeningWithoutTheGuideQuestion) {
    Save::Log().SetGameplayCount(1);  // the finished playthrough; the new one makes it 2
    TutorialPlayer::DisableTutorials();  // a New Game+ keeps the tutorials played
    EnterFirstGame();
    ASSERT_EQ(DialogText(), Key("Notification/Request"));
    // The opening story was already played while DialogText looked for the first dialog, so it is
    // on the list by now, and alone.
    EXPECT_EQ(events, std::vector<std::string>{"story_1"});
    Answer(OpenDialog()->actionButton());
    ASSERT_EQ(DialogText(), Key("Notification/Finish"));
    Answer(OpenDialog()->okButton());
    // The setting is on whatever the system answered.
    EXPECT_TRUE(Save::Config().GetNotification());
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(StoreFlowsTest, AnAwaySaleThatSoldNothingShowsNoDialogAndSendsNoSale) {
    TutorialPlayer::DisableTutorials();
    // Without this the notification question could open and be taken for an away-sale result by
    // the check below.
    Save::Log().SetNotificationRequested(true);
    Save::BackgroundSale().Start(engine::TimeSpan::FromMinutes(10));
    // An hour passes on a sale started with ten minutes, and the test has put no item on a table
    // for it to sell.
    clock().Advance(engine::TimeSpan::FromHours(1));
    Start("StoreScene");
    ASSERT_TRUE(StepUntilShown("StoreScene"));
    Step(30);
    EXPECT_FALSE(OpenDialog());
    EXPECT_TRUE(sales.empty());
    // Even a result that is not shown has to end the away sale, or it would still count as
    // running.
    EXPECT_FALSE(Save::BackgroundSale().IsStarted());
}

TEST_F(StoreFlowsTest, BonusesDueTogetherAreAnnouncedInTableOrderAndWaitForTheAdvisersMenu) {
    OpenStore();
    std::vector<int> announced;
    MessageSystem::Receive<ItemBonusActivateMessage>()
        .Subscribe([&](const ItemBonusActivateMessage& m) { announced.push_back(m.Item.Id()); })
        .AddTo(sink);
    // With the adviser's menu open the gate is shut: nothing is announced, no flag is set.
    auto* adviser = Find<StoreAdviser>();
    ASSERT_NE(adviser, nullptr);
    auto* menu = adviser->OpenWindow();
    ASSERT_NE(menu, nullptr);
    Step(20);
    // Item 3 is written before item 2, so the order 2, 3 expected below cannot come from the order
    // of these writes.
    Save::Items().SetSoldCount(3, 15);
    Save::Items().SetSoldCount(2, 20);
    MessageSystem::Publish(SalesMessage::Create(Sales(Money(10), {}, {}), 1, SalesMessage::SituationKind::AtStore));
    Step(10);
    EXPECT_FALSE(OpenDialog());
    EXPECT_FALSE(Save::Items().IsBonusEnabled(2));

    // Closing the menu announces both, item 2 before item 3, one dialog after the other.
    menu->Close();
    const std::string first = DialogText();
    EXPECT_NE(first.find(MD::Item().GetData(2).Name().Get()), std::string::npos) << first;
    // Both flags are on while the first dialog is still open. The messages, in contrast, go out
    // one by one: after the first answer only item 2 has been announced.
    EXPECT_TRUE(Save::Items().IsBonusEnabled(2));
    EXPECT_TRUE(Save::Items().IsBonusEnabled(3));
    Answer(OpenDialog()->okButton());
    EXPECT_EQ(announced, std::vector<int>{2});
    const std::string second = DialogText();
    EXPECT_NE(second.find(MD::Item().GetData(3).Name().Get()), std::string::npos) << second;
    Answer(OpenDialog()->okButton());
    EXPECT_EQ(announced, (std::vector<int>{2, 3}));
    // Then the bonus tutorial, once.
    ASSERT_TRUE(PlayUntil([this] { return Count("tutorial_18") == 1 && NoEventPlays(); }));
    // The manager reports itself busy with bonuses until the dialogs and the tutorial are done, so
    // this is checked last.
    EXPECT_FALSE(Find<StoreSceneManager>()->isActivatingItemBonus());
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(StoreFlowsTest, ATabPressedUnderTheAwaySaleResultDoesNothingAndLeavingThenEndsTheFlowQuietly) {
    TutorialPlayer::DisableTutorials();
    Save::Log().SetNotificationRequested(true);
    Save::Items().SetStock(1, 10);
    // Moves the 10 units from the storage to table 1, which gives the away sale something to sell
    // during the two hours.
    StoreSaveUtility::SetTableItemFromStorage(1, 1, 10);
    StoreSaveUtility::StartBackgroundSale();
    clock().Advance(engine::TimeSpan::FromHours(2));
    Start("StoreScene");
    ASSERT_TRUE(StepUntilShown("StoreScene"));
    // Proves that the result dialog is up and waiting, which the tab press and the departure below
    // both rely on.
    ASSERT_NE(NextDialog(), nullptr);
    // The dialog's dim covers the tab bar: the press changes nothing.
    Tap(SceneTabBar::Instance()->makingButton());
    Step(5);
    EXPECT_EQ(CurrentScene(), "StoreScene");
    // Leaving by the loader itself while the dialog waits: the flow ends at that wait.
    ASSERT_TRUE(shell_test::SceneLoader::Load(shell_test::SceneLoader::SceneName::TownScene));
    ASSERT_TRUE(StepUntilShown("TownScene"));
    Step(30);
    // The away result never reached its message; what was pending was paid in on leaving.
    EXPECT_EQ(std::count_if(sales.begin(), sales.end(), [](const SalesMessage& m) { return m.TableId == 0; }), 0);
    // Nothing may be left to collect, and the money must have reached the store instead of being
    // lost with the dialog.
    EXPECT_EQ(Save::SalesHolder().GetCollectableMoneyAmount().IntValue(), 0);
    EXPECT_GT(Save::Store().GetMoney().IntValue(), 0);
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(StoreFlowsTest, AFeverEndingDuringTheRankUpStoryLeavesTheMusicToTheStoryUntilTheRankUpEnds) {
    Save::Log().SetFeverCount(1);  // not the first fever: no story of its own
    Save::Store().SetFeverPoint(Korvane::Scripts::Scenes::Common::FeverPoint(1000));
    Save::Items().SetStock(2, 300);
    Save::StoreTables().SetItem(1, 2, 200, 1);
    // Popularity 3 and total sales of 400 are enough for the step from rank 1 to rank 2 that this
    // test waits for.
    Save::Store().SetPopularity(Korvane::Scripts::Scenes::Common::Popularity(3));
    Save::Store().SetTotalSales(Money(400));
    OpenStore();
    auto* manager = Find<StoreSceneManager>();
    // Forget starts the task without waiting for it, so the frames stepped later carry it on. The
    // fever itself is already running when the call returns, as the next line asserts.
    manager->StartFeverIfCan({}).Forget();
    ASSERT_TRUE(StoreSaveUtility::IsFever());
    Save::Store().SetFeverTime(engine::TimeSpan::FromSeconds(3.5));  // ends inside the 3.1 s effect or the story
    manager->UpdateRankUpButton();
    manager->DoRankUp({}).Forget();
    ASSERT_TRUE(PlayUntil([] { return !StoreSaveUtility::IsFever(); }));
    Step(3);
    // The rank is still 1, so the rank-up is under way when the fever ends. The fever's end must
    // not bring back the store music over the story.
    EXPECT_EQ(Save::Store().GetRank().IntValue(), 1);
    EXPECT_EQ(audio().musicClip(), "bgm_story");
    ASSERT_TRUE(PlayUntil([] { return Save::Store().GetRank().IntValue() == 2; }));
    Step(3);
    EXPECT_EQ(audio().musicClip(), "bgm_store");
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

// What the player's hands do, played by pointer: an item put on a table and a table bought buzz,
// as does each sale at the store, but only while the setting is on; turning it on mid-visit
// counts from the next action.
TEST_F(StoreFlowsTest, PuttingAnItemASaleAndATableBoughtVibrateOnlyWhileTheSettingIsOn) {
    using engine::HapticPreset;
    // Pays for two purchases, one in each case.
    Save::Store().SetMoney(Money(5000));
    Save::Items().SetStock(1, 10);
    Save::Items().SetStock(2, 10);
    TutorialPlayer::SetPlayed(Kind::TableUpgrade);
    Save::Config().SetVibration(false);
    OpenStore();
    // A cast to a reference throws when the haptics in use do not record, so the test cannot go on
    // with the wrong ones.
    auto& haptics = dynamic_cast<engine::RecordingHaptics&>(engine::Haptics());
    auto* adviser = Find<StoreAdviser>();
    ASSERT_NE(adviser, nullptr);

    struct Case {
        bool on;
        int table;  // empty, and the last one standing before the purchase
        std::vector<HapticPreset> put, sale, bought;
    };
    // The order matters: both cases share one visit, and the table bought in the first, with
    // vibration off, is the one the second puts its item on.
    const Case cases[] = {
        {false, 1, {}, {}, {}},
        {true, 2, {HapticPreset::Low}, {HapticPreset::Low}, {HapticPreset::Middle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        Save::Config().SetVibration(c.on);
        haptics.Clear();
        // Returns what was played since the last call and clears it, so each expectation sees only
        // its own action.
        const auto since = [&haptics] {
            std::vector<HapticPreset> played = haptics.Played();
            haptics.Clear();
            return played;
        };

        ASSERT_TRUE(Table(c.table)->gameObject()->activeInHierarchy());
        TapAnything(Table(c.table));
        // The table number doubles as the item id: item 1 goes on table 1 and item 2 on table 2.
        ASSERT_TRUE(rt->StepUntil([this, &c] { return CellOf(c.table) != nullptr; }, 60));
        Step(10);
        TapAnything(CellOf(c.table));
        Step(5);
        // Choosing takes two taps on the cell. It is looked up again for the second one instead of
        // keeping the first pointer.
        TapAnything(CellOf(c.table));
        rt->StepUntil([this] { return !Find<SellingItemSelectWindow>(); }, 60);
        ASSERT_EQ(Save::StoreTables().GetItem(c.table).first, c.table);
        EXPECT_EQ(since(), c.put);

        // The sale is sent by hand, because OpenStore holds the visitors back and none would buy.
        MessageSystem::Publish(SalesMessage::Create(Sales(Money(10), {}, {}), c.table, SalesMessage::SituationKind::AtStore));
        Step(5);
        EXPECT_EQ(since(), c.sale);

        const int level = Save::Store().GetTableLevel().IntValue();
        TapAnything(adviser);
        ASSERT_TRUE(rt->StepUntil([&] { return adviser->IsWindowOpen(); }, 30));
        Step(12);
        AdviserMenuWindow* menu = Find<AdviserMenuWindow>();
        ASSERT_NE(menu, nullptr);
        TapAnything(menu->tableButton());
        TableUpgradeWindow* window = nullptr;
        // The assignment inside the condition is intended: it looks the window up each frame and
        // leaves the pointer set for the taps that follow.
        ASSERT_TRUE(rt->StepUntil([&] { return (window = Find<TableUpgradeWindow>()) && window->windowController()->IsOpened(); }, 30));
        Step(12);
        TapAnything(window->tableUpgradeButton());
        ASSERT_EQ(Save::Store().GetTableLevel().IntValue(), level + 1);
        EXPECT_EQ(since(), c.bought);

        // Both windows closed by their buttons, back to the store.
        Step(12);
        // The upgrade window was opened from the menu and is closed first. Both must be gone
        // before the next case can tap a table.
        TapAnything(window->closeButton());
        ASSERT_TRUE(rt->StepUntil([this] { return !Find<TableUpgradeWindow>(); }, 60));
        Step(12);
        TapAnything(menu->closeButton());
        ASSERT_TRUE(rt->StepUntil([&] { return !adviser->IsWindowOpen(); }, 60));
        Step(12);
    }
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

} // namespace
