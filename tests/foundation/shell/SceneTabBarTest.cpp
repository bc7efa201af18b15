#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/shell/ShellFixture.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "story/TutorialPlayer.h"

namespace {

using Korvane::Scripts::Scenes::Common::TutorialPlayer;
using Korvane::Scripts::Scenes::Main::SceneTabBar;
using Kind = TutorialPlayer::TutorialKind;
using shell_test::SceneLoader;

class SceneTabBarTest : public shell_test::ShellFixture {
protected:
    // The store scene shown, started alone.
    SceneTabBar* ShowStore() {
        Start("StoreScene");
        EXPECT_TRUE(StepUntilShown("StoreScene", 10));
        return SceneTabBar::Instance();
    }
    static std::string Shown(SceneTabBar* bar) {
        std::string s;
        for (auto* tab : {bar->storeButton(), bar->makingButton(), bar->collectingButton(), bar->menuButton()})
            s += tab->gameObject()->activeInHierarchy() ? '1' : '0';
        s += bar->makingNewMark()->activeSelf() ? 'M' : '-';
        s += bar->collectingNewMark()->activeSelf() ? 'C' : '-';
        return s;
    }
    bool SaveFileExists() { return std::filesystem::exists(rt->dataDir() / "bundle.dat"); }
};

// Tabs (store, making, collecting, menu) and the marks (making, collecting) by the played
// tutorials; a mark is set on a hidden tab too.
TEST_F(SceneTabBarTest, TabsAndMarksFollowThePlayedTutorials) {
    struct Case {
        std::vector<Kind> played;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{
             {{}, "1000MC"},
             {{Kind::TapQuestTab}, "1010MC"},
             {{Kind::TapTownTab, Kind::TapShopButton}, "1100-C"},
             {{Kind::TapQuestTab, Kind::TapDungeonButton, Kind::TapTownTab}, "1110M-"},
             {{Kind::TutorialFinish}, "1001MC"},
             {{Kind::TapQuestTab, Kind::TapDungeonButton, Kind::TapTownTab, Kind::TapShopButton, Kind::TutorialFinish},
              "1111--"}}) {
        Relaunch();
        for (Kind k : c.played) TutorialPlayer::SetPlayed(k);
        SceneTabBar* bar = ShowStore();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(Shown(bar), c.shown);
        // The store's own tab takes no touches; the others do.
        EXPECT_FALSE(bar->storeButton()->IsEnabled());
        EXPECT_TRUE(bar->makingButton()->IsEnabled());
        EXPECT_TRUE(bar->menuButton()->IsEnabled());
    }
}

TEST_F(SceneTabBarTest, ATutorialPlayedMeanwhileShowsItsTabAtTheNextControl) {
    SceneTabBar* bar = ShowStore();
    EXPECT_EQ(Shown(bar), "1000MC");
    TutorialPlayer::SetPlayed(Kind::TapTownTab);
    EXPECT_EQ(Shown(bar), "1000MC");
    SceneTabBar::TutorialControl();
    EXPECT_EQ(Shown(bar), "1100MC");
}

TEST_F(SceneTabBarTest, ShowWaitsForTheQuestTabAndSlidesInATenthOfASecond) {
    SceneTabBar* bar = ShowStore();
    const engine::Vector3 shown = bar->defaultPosition();
    EXPECT_NEAR(bar->hiddenPosition().y, shown.y - bar->background()->rect().height, 1e-3);
    SceneTabBar::Hide(false);
    SceneTabBar::Show();
    Step(12);
    EXPECT_EQ(bar->background()->localPosition().y, bar->hiddenPosition().y);

    TutorialPlayer::SetPlayed(Kind::TapQuestTab);
    SceneTabBar::Show();
    EXPECT_EQ(bar->background()->localPosition().y, bar->hiddenPosition().y);
    Step(3);
    EXPECT_GT(bar->background()->localPosition().y, bar->hiddenPosition().y);
    EXPECT_LT(bar->background()->localPosition().y, shown.y);
    Step(4);
    EXPECT_NEAR(bar->background()->localPosition().y, shown.y, 1e-3);

    SceneTabBar::Hide(true);
    Step(7);
    EXPECT_NEAR(bar->background()->localPosition().y, bar->hiddenPosition().y, 1e-3);
}

TEST_F(SceneTabBarTest, WithoutABarTheStaticCallsDoNothing) {
    Start("GameClearScene");
    ASSERT_TRUE(StepUntilShown("GameClearScene", 10));
    EXPECT_EQ(SceneTabBar::Instance(), nullptr);
    SceneTabBar::Show();
    SceneTabBar::Hide(true);
    SceneTabBar::TutorialControl();
    EXPECT_TRUE(rt->errors().empty());
}

// The switch starts on the press, without a fade; the save is written only once the tutorial is
// finished; a second press during the switch changes nothing; the old bar is gone after it.
TEST_F(SceneTabBarTest, APressSwitchesAtOnceAndSavesOnlyAfterTheTutorial) {
    TutorialPlayer::SetPlayed(Kind::TapTownTab);
    // The town's first visit would play its own tutorial with the bar out of sight.
    TutorialPlayer::SetPlayed(Kind::TapShopButton);
    SceneTabBar* bar = ShowStore();
    engine::Ref<SceneTabBar> old = bar;
    Press(bar->makingButton());
    Step();
    EXPECT_FALSE(FadeCovers());
    EXPECT_FALSE(SaveFileExists());
    ASSERT_TRUE(StepUntilShown("TownScene", 10));
    EXPECT_FALSE(old);
    EXPECT_FALSE(SceneTabBar::Instance()->makingButton()->IsEnabled());
    Release(SceneTabBar::Instance()->makingButton());
    Step();

    TutorialPlayer::DisableTutorials();
    SceneTabBar::TutorialControl();
    bar = SceneTabBar::Instance();
    // Two presses in one frame: the first one wins.
    const engine::Vector2 store = ScreenOf(bar->storeButton());
    const engine::Vector2 menu = ScreenOf(bar->menuButton());
    engine::EventSystem::Current().InjectPointer(store, true);
    engine::EventSystem::Current().InjectPointer(store, false);
    engine::EventSystem::Current().InjectPointer(menu, true);
    Step();
    engine::EventSystem::Current().InjectPointer(menu, false);
    EXPECT_TRUE(SaveFileExists());
    ASSERT_TRUE(StepUntilShown("StoreScene", 10));
    Step(10);
    EXPECT_EQ(CurrentScene(), "StoreScene");
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

} // namespace
