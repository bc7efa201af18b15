/*
 * Shows the menu scene and works it by taps, checking what a player would see. One helper taps an
 * entry's button, waits for its window, closes it again and checks the tab bar before, during and
 * after; the first test runs it over both panels. The second test writes rank and achievements
 * into the save, starts the scene on them and compares the card, the New Game+ button and its
 * window with a table of cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "menu/MenuFixture.h"
#include "menu/achievements/AchievementListWindow.h"
#include "menu/book/BookItemSelectWindow.h"
#include "menu/config/ConfigWindow.h"
#include "menu/help/CreditWindow.h"
#include "menu/help/HowToPlayWindow.h"
#include "menu/help/LicenseWindow.h"
#include "menu/newgameplus/NewGamePlusWindow.h"
#include "menu/support/SupportWindow.h"

namespace {

using namespace Korvane::Scripts::Scenes::Menu;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Common::StoreRank;
using Korvane::Scripts::Scenes::Store::AchievementListWindow;
using Korvane::Scripts::Scenes::Store::BookItemSelectWindow;

class MenuSceneTest : public menu_test::MenuFixture {
protected:
    using UI_Button = Korvane::Scripts::UI::CustomButton*;
    // The button comes as a function, called only when the tap is due, so it is looked up then and
    // not earlier. BarHidden compares positions for exact equality, so the 20 frames after opening
    // have to be enough for the slide to end. A failed ASSERT leaves only this helper; the test
    // goes on with the next entry.
    template <class Window>
    void OpensAndCloses(const std::function<UI_Button()>& button, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(BarHidden());
        Tap(button());
        Window* window = OpenedWindow<Window>();
        ASSERT_NE(window, nullptr);
        Step(20);
        EXPECT_TRUE(BarHidden());
        Tap(window->closeButton());
        Step(20);
        EXPECT_EQ(Find<Window>(), nullptr);
        EXPECT_FALSE(BarHidden());
    }
};

// Every entry of both panels opens its own window by a tap; the tab bar slides away while it is
// open and comes back as it closes.
TEST_F(MenuSceneTest, EveryEntryOpensItsWindowByTapAndTheTabBarStepsAside) {
    using Kind = Korvane::Scripts::Scenes::Common::TutorialPlayer::TutorialKind;
    // Written before ShowMenu, so these tutorials already count as played when the scene starts.
    for (Kind k : {Kind::TapQuestTab, Kind::TapDungeonButton, Kind::TapTownTab, Kind::TapShopButton, Kind::TutorialFinish,
                   Kind::Achievement})
        Korvane::Scripts::Scenes::Common::TutorialPlayer::SetPlayed(k);
    ShowMenu();
    OpensAndCloses<HowToPlayWindow>([&] { return mainMenu()->howToPlayButton(); }, "how to play");
    OpensAndCloses<AchievementListWindow>([&] { return mainMenu()->achievementButton(); }, "achievements");
    OpensAndCloses<BookItemSelectWindow>([&] { return mainMenu()->bookButton(); }, "book");
    OpensAndCloses<ConfigWindow>([&] { return subMenu()->configButton(); }, "settings");
    OpensAndCloses<CreditWindow>([&] { return subMenu()->creditButton(); }, "credits");
    OpensAndCloses<LicenseWindow>([&] { return subMenu()->licenseButton(); }, "licences");
    OpensAndCloses<SupportWindow>([&] { return subMenu()->supportButton(); }, "support");
    EXPECT_TRUE(rt->errors().empty());
}

// The card by rank, and the New Game+ lock: every non-secret achievement cleared unlocks it,
// secret ones do not count.
TEST_F(MenuSceneTest, RankNodesAndTheNewGamePlusLock) {
    struct Case {
        int rank;
        bool clearOpen;
        bool clearSecret;
        bool afterClear;
        bool unlocked;
    };
    // Card and lock vary separately: rank 6 with the open achievements cleared unlocks the button
    // on the before-clear card, while rank 7 with only the secret ones cleared shows the
    // after-clear card and stays locked.
    for (const Case& c : std::vector<Case>{
             {1, false, false, false, false},
             {6, true, false, false, true},
             {7, false, true, true, false},
             {7, true, true, true, true},
         }) {
        SCOPED_TRACE(c.rank);
        Relaunch();
        Korvane::Scripts::UI::UiKitTemplates::Register();
        // The save is filled after the relaunch and before ShowMenu, so the scene starts on this
        // case's values.
        Save::Store().SetRank(StoreRank(c.rank));
        for (const auto& row : MD::Achievement().GetAllData()) {
            Save::Achievements().SetCleared(row.Id(), row.Secret() ? c.clearSecret : c.clearOpen);
        }
        ShowMenu();
        EXPECT_EQ(manager()->afterClearNode()->activeSelf(), c.afterClear);
        EXPECT_EQ(manager()->beforeClearNode()->activeSelf(), !c.afterClear);
        EXPECT_EQ(mainMenu()->newGamePlusButton()->IsEnabled(), c.unlocked);
        EXPECT_EQ(mainMenu()->newGamePlusButtonLockedNode()->activeSelf(), !c.unlocked);
        // Tapped in the locked cases too: OpenedWindow then runs out its 30 frames and returns
        // null.
        Tap(mainMenu()->newGamePlusButton());
        EXPECT_EQ(OpenedWindow<NewGamePlusWindow>() != nullptr, c.unlocked);
    }
}

} // namespace
