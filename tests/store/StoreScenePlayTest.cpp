#include <memory>
#include <string>

#include "engine/device/DeviceInfo.h"
#include "engine/l10n/Localization.h"
#include "engine/sdl/SdlApp.h"
#include "foundation/LocalizedString.h"
#include "store/StoreSceneFixture.h"
#include "app/OffscreenShot.h"

namespace {

using namespace store_scene_testing;

// The scripted runs in each language, drawn by the desktop front end (offscreen), with pictures of
// what they pass through left in the test's working folder for a person to look at.
class StoreScenePlayTest : public StoreSceneFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        const bool english = std::string(GetParam()) == "en";
        // A phone in that language: a first game takes the phone's language.
        engine().Service<engine::DeviceInfo>().SetSystemLanguage(english ? engine::SystemLanguage::English
                                                                         : engine::SystemLanguage::Japanese);
        offscreen_shot::UseLanguage(GetParam());
        app = offscreen_shot::OffscreenApp(engine());
    }
    void TearDown() override {
        app.reset();
        StoreSceneFixture::TearDown();
    }
    // Writes the frame and checks it is a picture in the run's language, not an empty or flat frame.
    void Shot(const std::string& name) {
        EXPECT_EQ(engine::L10n().CurrentLanguage(), std::string(GetParam()) == "en" ? "English" : "Japanese") << name;
        offscreen_shot::Write(*app, "screenshot-store-play-" + name + "-" + GetParam() + ".png");
    }

    std::unique_ptr<engine::sdl::SdlApp> app;
};

TEST_P(StoreScenePlayTest, AFirstGameFromAnEmptyFolderPlaysTheOpeningPutsItemOneOnTableOneAndSellsIt) {
    EnterFirstGame();
    // No tab bar of its own: the opening story plays first, then the guide question.
    MessageWindow* dialog = NextDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"story_1"});
    EXPECT_EQ(dialog->messageLabel()->text(), Korvane::StringExtensions::Localized("Tutorial/Confirm"));
    Answer(dialog->actionButton());

    // The select tutorial plays and leaves the pointer on table 1.
    ASSERT_TRUE(PlayUntil([this] { return TutorialPlayer::IsPlayed(Kind::SelectSellingItem) && NoEventPlays(); }));
    EXPECT_EQ(Count("tutorial_1"), 1);
    ItemTable* table = Table(1);
    ASSERT_NE(table, nullptr);
    TapAnything(table);
    SellingItemSelectWindow* window = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        window = Find<SellingItemSelectWindow>();
        return window && window->windowController()->IsOpened() && CellOf(1);
    }, 60));
    Step(20);
    Shot("selling-item-window");
    // A first tap frames item 1 and shows it in the window's information panel, the second puts
    // it on the table: all 5 units.
    TapAnything(CellOf(1));
    ASSERT_TRUE(CellOf(1)->IsFramed());
    Step(20);
    Shot("item-information");
    TapAnything(CellOf(1));
    rt->StepUntil([this] { return !Find<SellingItemSelectWindow>(); }, 60);
    EXPECT_EQ(Save::StoreTables().GetItem(1), std::make_pair(1, 5));
    EXPECT_EQ(Save::Items().GetStock(1), 0);

    // The waiting tutorial follows at once; its end brings a visitor, and visits go on until
    // item 1 has sold three times, which brings the quest tab's tutorial.
    ASSERT_TRUE(PlayUntil([this] { return TutorialPlayer::IsPlayed(Kind::WaitSellingItem) && NoEventPlays(); }));
    EXPECT_EQ(Count("tutorial_2"), 1);
    ASSERT_TRUE(PlayUntil([] { return Save::Items().GetSoldCount(1) >= 3; }, 60 * 240));
    ASSERT_TRUE(PlayUntil([this] { return Count("tutorial_19") == 1 && NoEventPlays(); }));
    EXPECT_FALSE(sales.empty());
    for (const SalesMessage& m : sales) EXPECT_EQ(m.TableId, 1);
    // Coins left lying collect themselves into the store's money.
    const int before = Save::Store().GetMoney().IntValue();
    EXPECT_TRUE(rt->StepUntil([before] { return Save::Store().GetMoney().IntValue() > before; }, 60 * 10));
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_P(StoreScenePlayTest, AReturningPlayerSeesTheAwaySaleOnceWithTheNameEscapedThenBuysATable) {
    TutorialPlayer::DisableTutorials();
    Save::Log().SetNotificationRequested(true);
    Save::Player().SetName("<b>Mia</b>");
    Save::Store().SetMoney(Korvane::Scripts::Scenes::Common::Money(5000));
    Save::Items().SetStock(1, 10);
    StoreSaveUtility::SetTableItemFromStorage(1, 1, 10);
    StoreSaveUtility::StartBackgroundSale();
    ASSERT_TRUE(Save::BackgroundSale().IsStarted());
    clock().Advance(engine::TimeSpan::FromHours(2));
    Start("StoreScene");
    ASSERT_TRUE(StepUntilShown("StoreScene"));

    MessageWindow* dialog = NextDialog();
    ASSERT_NE(dialog, nullptr);
    const std::string text = dialog->messageLabel()->text();
    EXPECT_NE(text.find(engine::EscapeRichText("<b>Mia</b>")), std::string::npos) << text;
    const auto fromAway = [this] {
        return std::count_if(sales.begin(), sales.end(), [](const SalesMessage& m) { return m.TableId == 0; });
    };
    // The away sale's pick-ups wait for the dialog.
    EXPECT_EQ(fromAway(), 0);
    Answer(dialog->okButton());
    EXPECT_EQ(fromAway(), 1);
    EXPECT_EQ(Save::StoreTables().GetItem(1).second, 0);  // everything sold while away
    EXPECT_FALSE(Save::BackgroundSale().IsStarted());

    // The emptied table opens the picker on a storage of every item; closed again untouched.
    for (const auto& item : MD::Item().GetAllData()) Save::Items().SetStock(item.Id(), 20 + item.Id());
    Step(60 * 3);  // the away sale's pick-ups have flown in
    TapAnything(Table(1));
    SellingItemSelectWindow* picker = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] { return (picker = Find<SellingItemSelectWindow>()) && picker->windowController()->IsOpened(); }, 60));
    Step(20);
    Shot("selling-item-window-full");
    Tap(picker->closeButton());
    ASSERT_TRUE(rt->StepUntil([this] { return !Find<SellingItemSelectWindow>(); }, 60));
    EXPECT_EQ(Save::StoreTables().GetItem(1).second, 0);

    // The adviser's menu, its table upgrade, one table bought: the second table shows.
    auto* adviser = Find<StoreAdviser>();
    ASSERT_NE(adviser, nullptr);
    Step(5);
    TapAnything(adviser);
    ASSERT_TRUE(rt->StepUntil([&] { return adviser->IsWindowOpen(); }, 30));
    engine::GameObject* upgradeButton = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        for (auto* b : engine().scenes().FindObjectsByType<Korvane::Scripts::UI::CustomButton>())
            if (b->gameObject()->name() == "TableUpgradeButton" && b->gameObject()->activeInHierarchy())
                upgradeButton = b->gameObject();
        return upgradeButton != nullptr;
    }, 30));
    Step(10);
    TapAnything(upgradeButton->transform());
    TableUpgradeWindow* window = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        window = Find<TableUpgradeWindow>();
        return window && window->windowController()->IsOpened();
    }, 30));
    const int money = Save::Store().GetMoney().IntValue();
    ASSERT_FALSE(Table(2)->gameObject()->activeSelf());
    // Its first opening plays the upgrade tutorial, once.
    ASSERT_TRUE(PlayUntil([this] { return Count("tutorial_12") == 1 && NoEventPlays(); }));
    Step(5);
    TapAnything(window->tableUpgradeButton());
    EXPECT_EQ(Save::Store().GetTableLevel().IntValue(), 2);
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), money - 300);
    EXPECT_TRUE(Table(2)->gameObject()->activeSelf());
    EXPECT_EQ(window->upgradeText()->text(), "2 -> 3");
    Step(60);
    Shot("table-upgrade-window");
    EXPECT_EQ(fromAway(), 1);
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_P(StoreScenePlayTest, AFullGaugeStartsTheFeverWithItsStoryAndMusicThenRankTwoByTheButton) {
    TutorialPlayer::DisableTutorials();
    Save::Log().SetNotificationRequested(true);
    Save::Store().SetFeverPoint(Korvane::Scripts::Scenes::Common::FeverPoint(1000));
    Save::Items().SetStock(1, 200);
    StoreSaveUtility::SetTableItemFromStorage(1, 1, 30);
    Start("StoreScene");
    ASSERT_TRUE(StepUntilShown("StoreScene"));
    Step(10);
    EXPECT_EQ(audio().musicClip(), "bgm_store");

    FeverButton* fever = Find<FeverButton>();
    ASSERT_NE(fever, nullptr);
    ASSERT_TRUE(fever->feverButton()->IsEnabled());
    TapAnything(fever->feverButton());
    ASSERT_TRUE(PlayUntil([] { return StoreSaveUtility::IsFever(); }));
    EXPECT_EQ(Count("fever_start"), 1);
    Step(2);
    EXPECT_EQ(audio().musicClip(), "bgm_fever");
    // Fifteen seconds and more of fever, counted on the store's time, then the store's music.
    ASSERT_TRUE(rt->StepUntil([] { return !StoreSaveUtility::IsFever(); }, 60 * 40));
    Step(2);
    EXPECT_EQ(audio().musicClip(), "bgm_store");
    EXPECT_EQ(Save::Log().GetFeverCount(), 1);

    // Rank 2's popularity and sales reached: the next sale shows the rank-up button.
    Save::Store().SetPopularity(Korvane::Scripts::Scenes::Common::Popularity(3));
    Save::Store().SetTotalSales(Korvane::Scripts::Scenes::Common::Money(400));
    StoreSaveUtility::SetTableItemFromStorage(1, 1, 100);
    RankUpButton* rankUp = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        for (auto* b : engine().scenes().FindObjectsByType<RankUpButton>()) rankUp = b;
        return rankUp != nullptr;
    }, 60 * 20));
    // Item 1's bonus was earned in the fever: its announcement and the bonus tutorial come first.
    for (int i = 0; i < 10; ++i) {
        Step(10);
        PlayUntil([this] { return OpenDialog() || NoEventPlays(); });
        if (MessageWindow* bonus = OpenDialog()) {
            Answer(bonus->okButton());
        } else if (NoEventPlays()) {
            break;
        }
    }
    EXPECT_EQ(Count("tutorial_18"), 1);
    Step(5);
    TapAnything(rankUp->button());
    TapAnything(rankUp->button());  // a second tap while it leaves does nothing more
    // The banner mid-play, its band open over the dimmed store.
    ASSERT_TRUE(rt->StepUntil([this] {
        for (auto* e : engine().scenes().FindObjectsByType<RankUpEffect>())
            if (e->gameObject()->activeInHierarchy()) return true;
        return false;
    }, 60));
    Step(50);
    Shot("rank-up");
    ASSERT_TRUE(PlayUntil([] { return Save::Store().GetRank().IntValue() == 2; }, 60 * 60))
        << ::testing::PrintToString(events);
    ASSERT_TRUE(PlayUntil([this] { return NoEventPlays(); }));
    Step(5);
    EXPECT_EQ(Count("story_2"), 1);
    EXPECT_EQ(audio().musicClip(), "bgm_store");
    EXPECT_TRUE(Find<StoreSceneManager>()->canShowBackgroundSaleResult());

    // A tap on a table with its item opens the table panel (once the achievement notices are gone).
    Step(60 * 6);
    TapAnything(Table(1));
    Step(20);
    EXPECT_TRUE(Table(1)->IsSelected());
    Shot("table-panel");
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, StoreScenePlayTest, ::testing::Values("ja", "en"));

} // namespace
