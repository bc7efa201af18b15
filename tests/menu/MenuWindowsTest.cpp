/*
 * Opens the menu's windows on a prepared save and compares their texts, buttons, sounds and save
 * writes with what is expected. The fixture leaves each test with the menu already shown; a test
 * then changes the save, opens a window by a tap or by its Create method, and reads the result.
 * Save values therefore have to be set before the window that shows them opens. The tests that
 * loop over cases reuse one running app, so each case sets its own values and closes its window
 * before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingLocalNotifications.h"
#include "engine/ui/ListScroller.h"
#include "foundation/LocalizedLabel.h"
#include "foundation/MessageSystem.h"
#include "foundation/ui/MessageWindow.h"
#include "menu/MenuFixture.h"
#include "menu/achievements/AchievementListWindow.h"
#include "menu/bonuschance/BonusChanceWindow.h"
#include "menu/bonuschance/BonusChanceWindowCloseMessage.h"
#include "menu/bonuschance/BonusChanceWindowOpenMessage.h"
#include "menu/config/ConfigWindow.h"
#include "menu/records/RecordWindow.h"
#include "services/reward/RewardEnergy.h"

namespace {

using namespace Korvane::Scripts::Scenes::Menu;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Collecting::AchievementListCell;
using Korvane::Scripts::Scenes::Common::StoreRank;
using Korvane::Scripts::Scenes::Store::AchievementList;
using Korvane::Scripts::Scenes::Store::AchievementListWindow;

class MenuWindowsTest : public menu_test::MenuFixture {
protected:
    // The base SetUp comes first because the tutorial flag and the scene need the app it prepares.
    // The flag is set before the menu appears, so the achievement tutorial already counts as
    // played when a test opens that window.
    void SetUp() override {
        MenuFixture::SetUp();
        Korvane::Scripts::Scenes::Common::TutorialPlayer::SetPlayed(
            Korvane::Scripts::Scenes::Common::TutorialPlayer::TutorialKind::Achievement);
        ShowMenu();
    }
    // Counts the recorded effects whose clip name contains "se_tab". It covers everything since
    // the last audio().Clear(), so a test clears right before the taps it wants to count.
    int TabSounds() {
        int n = 0;
        for (const auto& e : audio().effects()) n += e.clip.find("se_tab") != std::string::npos;
        return n;
    }
    // Looks only through the cells the scroller has active at the moment, so a row scrolled out of
    // view gives null; jump to it and step first. The cast is unchecked and relies on this list
    // holding no other kind of cell. A cell without an achievement is skipped.
    AchievementListCell* CellOf(int id) {
        for (auto* cell : Find<AchievementList>()->scroller()->scroller()->activeCellViews()) {
            auto* c = static_cast<AchievementListCell*>(cell);
            if (c->achievement() && c->achievement()->Id() == id) return c;
        }
        return nullptr;
    }
};

// The counter and the filters: a secret achievement counts and lists only once cleared; three
// taps on the filter come back to all, each with the tab sound.
TEST_F(MenuWindowsTest, AchievementCounterAndFiltersWithSecrets) {
    int open = 0;
    // Counted from the master data, so the expected numbers follow when achievements are added.
    for (const auto& row : MD::Achievement().GetAllData()) open += !row.Secret();
    struct Case {
        bool clearSecret;
        std::string counter;
        std::vector<size_t> listed;  // all, cleared, not cleared
    };
    // With 10 open achievements the first case expects 1/10 and lists of 10, 1 and 9. With the
    // secret one cleared it expects 2/11 and 11, 2 and 9: the secret row joins the full and the
    // cleared list, and the uncleared list stays the same.
    for (const Case& c : std::vector<Case>{
             {false, "1<size=-4>/" + std::to_string(open) + "</size>", {size_t(open), 1, size_t(open - 1)}},
             {true, "2<size=-4>/" + std::to_string(open + 1) + "</size>", {size_t(open + 1), 2, size_t(open - 1)}},
         }) {
        SCOPED_TRACE(c.clearSecret);
        // Resets every row first, so the clears of the previous case don't carry over; after this
        // just achievement 1 and, by case, 66 are cleared.
        for (const auto& row : MD::Achievement().GetAllData()) Save::Achievements().SetCleared(row.Id(), false);
        Save::Achievements().SetCleared(1, true);
        Save::Achievements().SetCleared(66, c.clearSecret);  // secret
        Tap(mainMenu()->achievementButton());
        AchievementListWindow* window = OpenedWindow<AchievementListWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->progressLabel()->text(), c.counter);
        // Drops what has played so far, the previous case's tab sounds included, so the three
        // counted below come from this case's taps.
        audio().Clear();
        std::vector<size_t> listed;
        for (int tap = 0; tap < 3; ++tap) {
            // The length is read before the tap, so the first entry belongs to the filter the
            // window opens with, and the third tap only brings the filter back to all.
            listed.push_back(window->achievementList()->rows().size());
            Tap(window->filterButton()->button());
            // Clicks closer than 0.05 s to the last one are dropped, and so are repeats of a sound.
            Step(12);
        }
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(window->filterButton()->filter(), AchievementList::Filter::All);
        EXPECT_EQ(TabSounds(), 3);
        Tap(window->closeButton());
        Step(20);
        // An ASSERT, because OpenedWindow in the next case would otherwise find this old window
        // and check its stale counter.
        ASSERT_EQ(Find<AchievementListWindow>(), nullptr);
    }
}

// What an uncleared row shows: hidden description without gauge, a gauge only from a required
// value of 2, uncapped progress; a cleared row its title and frame.
TEST_F(MenuWindowsTest, AchievementCellsShowWhatThePlayerMaySee) {
    Save::Store().SetRank(StoreRank(7));  // rows 1-6 met during the tutorial, not yet cleared
    Save::Achievements().SetCleared(2, true);
    Tap(mainMenu()->achievementButton());
    ASSERT_NE(OpenedWindow<AchievementListWindow>(), nullptr);
    Step(2);
    struct Case {
        int id;
        std::string title;
        bool gauge;
        std::string progress;
        bool frame;
    };
    // Progress 7 against a required 2 or 4 is more than full: the label keeps the raw 7, while the
    // gauge stops at 1. Row 2 is cleared, so it shows its title and frame and no gauge.
    for (const Case& c : std::vector<Case>{
             {1, "？？？", true, "7 / 2", false},
             {2, MD::Achievement().GetData(2).Title(), false, "", true},
             {3, "？？？", true, "7 / 4", false},
         }) {
        SCOPED_TRACE(c.id);
        AchievementListCell* cell = CellOf(c.id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->title()->text(), c.title);
        EXPECT_EQ(cell->progressGauge()->gameObject()->activeSelf(), c.gauge);
        // Without a gauge the progress text isn't compared; the empty string in row 2 is only a
        // filler.
        if (c.gauge) {
            EXPECT_EQ(cell->progressLabel()->text(), c.progress);
            EXPECT_FLOAT_EQ(cell->progressGauge()->value(), 1.f);
        }
        EXPECT_EQ(cell->frame()->activeSelf(), c.frame);
    }
    // The only row with a hidden description, far down the list.
    Find<AchievementList>()->scroller()->scroller()->JumpToDataIndex(17);
    // Gives the scroller frames to bring in the cells at the new position, since CellOf sees
    // active cells only. The index counts from 0, so 17 is the row with id 18.
    Step(2);
    AchievementListCell* hidden = CellOf(18);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->title()->text(), "？？？");
    EXPECT_EQ(hidden->description()->text(), "？？？？？");
    EXPECT_FALSE(hidden->progressGauge()->gameObject()->activeSelf());
}

// Opening the settings writes nothing; the current state's buttons are disabled; a refused
// notification permission changes nothing and plays nothing.
TEST_F(MenuWindowsTest, SettingsOpenWithoutWritingAndRefusedPermissionChangesNothing) {
    // The reference cast throws std::bad_cast if another notification service is installed, so the
    // test can't go on without the recorder.
    auto& notifications = dynamic_cast<engine::RecordingLocalNotifications&>(engine::LocalNotifications());
    // Not permitted yet, and the request will be answered with no: both are needed to reach the
    // refused path.
    notifications.SetPermitted(false);
    notifications.SetPermissionAnswer(false);
    const auto& config = Save::Config();
    // Joins the settings into one string, so a single comparison before and after opening covers
    // them all and a failure prints both states.
    auto values = [&config] {
        return std::to_string(config.GetBgmVolume()) + " " + std::to_string(config.GetSeVolume()) + " " +
               std::to_string(config.GetNotification()) + std::to_string(config.GetVibration()) +
               std::to_string(config.GetPowerSaving()) + std::to_string(static_cast<int>(config.GetLanguage()));
    };
    const std::string before = values();
    Tap(subMenu()->configButton());
    ConfigWindow* window = OpenedWindow<ConfigWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(values(), before);
    EXPECT_FLOAT_EQ(window->bgmVolumeSlider()->value(), config.GetBgmVolume());
    // These three checks rest on the starting save, which has vibration on and notifications off.
    EXPECT_FALSE(window->vibrationOnButton()->IsEnabled());
    EXPECT_TRUE(window->vibrationOffButton()->IsEnabled());
    EXPECT_FALSE(window->notificationOffButton()->IsEnabled());

    audio().Clear();
    Tap(window->notificationOnButton());
    // Leaves a few frames for the permission answer to be handled before the unchanged state is
    // checked.
    Step(5);
    EXPECT_FALSE(Save::Config().GetNotification());
    EXPECT_TRUE(window->notificationOffCheckImage()->gameObject()->activeSelf());
    EXPECT_TRUE(audio().effects().empty());
    // Exactly one request: the tap asked once, and opening the window didn't ask.
    EXPECT_EQ(notifications.PermissionRequestCount(), 1);

    Tap(window->powerSavingOnButton());
    EXPECT_TRUE(Save::Config().GetPowerSaving());
    EXPECT_TRUE(window->powerSavingOnCheckImage()->gameObject()->activeSelf());
    EXPECT_FALSE(window->powerSavingOnButton()->IsEnabled());
    // Sets the slider directly instead of dragging it; the save has to follow at once, as no frame
    // is stepped before the check.
    window->bgmVolumeSlider()->SetValue(0.2f);
    EXPECT_FLOAT_EQ(Save::Config().GetBgmVolume(), 0.2f);
}

// The language window switches what is on screen at once: the menu's labels and its rank line.
TEST_F(MenuWindowsTest, TheLanguageSwitchChangesWhatIsShown) {
    Save::Config().SetLanguage(Korvane::Scripts::System::Language::Japanese);
    Step(2);
    // Relies on the label being the button's first child. The pointer is kept across the switch,
    // so the later check proves that this same label changes its text while the menu stays open.
    auto* configLabel = subMenu()->configButton()->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>();
    EXPECT_EQ(configLabel->text(), "設定");
    Tap(subMenu()->configButton());
    ConfigWindow* config = OpenedWindow<ConfigWindow>();
    ASSERT_NE(config, nullptr);
    Tap(config->languageConfigButton());
    LanguageWindow* language = OpenedWindow<LanguageWindow>();
    ASSERT_NE(language, nullptr);
    EXPECT_FALSE(language->japaneseButton()->IsEnabled());
    Tap(language->englishButton());
    Step(2);
    EXPECT_EQ(Save::Config().GetLanguage(), Korvane::Scripts::System::Language::English);
    EXPECT_EQ(configLabel->text(), "Settings");
    EXPECT_EQ(manager()->rankLabel()->text(), "Rank 1");
    EXPECT_FALSE(language->englishButton()->IsEnabled());
    EXPECT_TRUE(language->japaneseButton()->IsEnabled());
    // Both windows stay open.
    EXPECT_TRUE(language->windowController()->IsOpened());
    EXPECT_TRUE(config->windowController()->IsOpened());
}

// 15 rows in the first game, 16 from the first New Game+; the total sales stop at the cap.
TEST_F(MenuWindowsTest, RecordRowsAndTheSalesCap) {
    struct Case {
        int games;
        int salesOverGames;
        int sales;
        size_t rows;
        std::string totalSales;
    };
    // The total adds the earlier games to the current one: 0 + 1234 gives 1,234, while 999,999,999
    // + 5 would be 1,000,000,004 and is held at 999,999,999.
    for (const Case& c : std::vector<Case>{
             {1, 0, 1234, 15, "1,234<size=-4>G</size>"},
             {2, 999'999'999, 5, 16, "999,999,999<size=-4>G</size>"},
         }) {
        Save::Log().SetGameplayCount(c.games);
        Save::Log().SetTotalSalesOverGame(c.salesOverGames);
        Save::Store().SetTotalSales(Korvane::Scripts::Scenes::Common::Money(c.sales));
        // Built after the save is written, and checked without a window first; the window below is
        // then checked only for its number of rows.
        RecordList list;
        ASSERT_EQ(static_cast<size_t>(list.GetRecordCount()), c.rows);
        EXPECT_EQ(list.GetRecord(0).second, c.totalSales);
        EXPECT_EQ(list.GetRecord(9).second, "+0");
        // Index 15 is the sixteenth row, which exists only from the second game on, so it is read
        // only then.
        if (c.rows == 16) {
            EXPECT_EQ(list.GetRecord(15).second, std::to_string(c.games));
        }
        RecordWindow* window = RecordWindow::Create();
        window->Open();
        Step(3);
        // The template's placeholder row went; the rows made in the same frame stayed.
        int shown = 0;
        // Counts the active rows apart from all children: a leftover placeholder would raise the
        // child count, and a row left switched off would lower this one.
        for (int i = 0; i < window->rowParent()->childCount(); ++i) shown += window->rowParent()->GetChild(i)->gameObject()->activeSelf();
        EXPECT_EQ(window->rowParent()->childCount(), static_cast<int>(c.rows));
        EXPECT_EQ(shown, static_cast<int>(c.rows));
        window->Close();
        Step(5);
    }
}

// The offer: the open message before the texts, the close message right after the close starts,
// the dim declines like the close button; labels with their amounts.
TEST_F(MenuWindowsTest, BonusChanceAnswersAndMessages) {
    using Category = BonusChanceWindow::Category;
    std::vector<std::string> events;
    // Carries the component both subscriptions are tied to. The first AddTo adds it and the second
    // fetches it, so their order matters.
    auto* probe = engine::GameObject::Create("Probe");
    namespace Ads = Korvane::Scripts::Scenes::Common::Ads;
    Korvane::Scripts::Scenes::Main::MessageSystem::Receive<Ads::BonusChanceWindowOpenMessage>()
        .Subscribe([&](const Ads::BonusChanceWindowOpenMessage&) { events.push_back("open"); })
        .AddTo(probe->AddComponent<Korvane::CustomMonoBehaviour>());
    Korvane::Scripts::Scenes::Main::MessageSystem::Receive<Ads::BonusChanceWindowCloseMessage>()
        .Subscribe([&](const Ads::BonusChanceWindowCloseMessage&) { events.push_back("close"); })
        .AddTo(probe->GetComponent<Korvane::CustomMonoBehaviour>());
    struct Case {
        Category category;
        const char* tap;
        bool accepted;
        std::string text;
    };
    // Taken from the reward calculation itself, so the test checks that the text shows this
    // amount, not how large it should be.
    const std::string energy = std::to_string(Korvane::Marquet::Reward::RewardEnergy::Calculate().IntValue());
    // Pairs each category with a different way to answer; only the play button accepts.
    for (const Case& c : std::vector<Case>{
             {Category::FeverGaugeUp, "play", true, "The fever gauge fills by 100%"},
             {Category::Energy, "dim", false, "Receive " + energy + " energy"},
             {Category::BonusCustomer, "close", false, "The Baron visits right away"},
         }) {
        SCOPED_TRACE(c.tap);
        Save::Config().SetLanguage(Korvane::Scripts::System::Language::English);
        events.clear();
        BonusChanceWindow* window = BonusChanceWindow::Create();
        // Open returns a task that completes with the player's answer. No frame is stepped before
        // the next checks, so the open message and the text must be there as soon as the call
        // returns.
        engine::Task<bool> answer = window->Open(c.category, {});
        EXPECT_EQ(events, std::vector<std::string>{"open"});
        EXPECT_EQ(window->bonusText()->text(), c.text);
        EXPECT_TRUE(window->skipNode()->activeSelf());
        Step(20);
        if (std::string(c.tap) == "play") Tap(window->playButton());
        if (std::string(c.tap) == "close") Tap(window->closeButton());
        if (std::string(c.tap) == "dim") {
            // Press and release near the screen's corner, on the dim and away from the buttons,
            // with a frame after each so that they arrive as separate pointer states.
            engine::EventSystem::Current().InjectPointer({5, 5}, true);
            Step();
            engine::EventSystem::Current().InjectPointer({5, 5}, false);
            Step();
        }
        // The answer and the close message are due right after the tap, while the window itself
        // may take the 20 frames below to go. The ASSERT keeps GetResult from being called on an
        // unfinished task.
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_EQ(answer.GetResult(), c.accepted);
        EXPECT_EQ(events, (std::vector<std::string>{"open", "close"}));
        Step(20);
        EXPECT_EQ(Find<BonusChanceWindow>(), nullptr);
    }
}

} // namespace
