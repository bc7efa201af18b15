#include <gtest/gtest.h>

#include <unistd.h>

#include "data/rules/PlayerLooksType.h"
#include "foundation/playerselect/PlayerSelectWindow.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "foundation/ui/CanvasMessageWindow.h"
#include "foundation/shell/ShellFixture.h"

namespace {

using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Common::PlayerLooksType;
using Korvane::Scripts::Scenes::Main::SceneTabBar;
using Korvane::Scripts::Scenes::PlayerSelect::PlayerSelectWindow;
using Korvane::Scripts::Scenes::Store::StoreSceneManager;
using Korvane::Scripts::UI::CanvasMessageWindow;

class StartUpRoadTest : public shell_test::ShellFixture {};

int ShownTabs(SceneTabBar* bar) {
    int n = 0;
    for (auto* tab : {bar->storeButton(), bar->makingButton(), bar->collectingButton(), bar->menuButton()})
        if (tab->gameObject()->activeInHierarchy()) ++n;
    return n;
}

// The player's first launch, by pointer and typed text only, then a second launch on that folder.
TEST_F(StartUpRoadTest, AFirstLaunchGoesThroughPlayerSelectIntoTheStoreAndTheNextStraightToTheStore) {
    Start();
    ASSERT_TRUE(StepUntilShown("PlayerSelectScene"));
    PlayerSelectWindow* window = Find<PlayerSelectWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->decideButton()->gameObject()->activeSelf());

    Tap(window->type2Button());
    EXPECT_EQ(window->selectedType(), PlayerLooksType::Female);
    Tap(window->inputField());
    ASSERT_TRUE(window->inputField()->isFocused());
    Type("Mia");
    ASSERT_TRUE(window->decideButton()->gameObject()->activeSelf());
    Tap(window->decideButton());

    CanvasMessageWindow* confirm = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        confirm = Find<CanvasMessageWindow>();
        return confirm && confirm->windowController()->IsOpened();
    }, 60));
    // The dim takes the taps meanwhile: a second decide opens no second dialog.
    Tap(window->decideButton());
    Tap(confirm->actionButton());

    ASSERT_TRUE(StepUntilShown("StoreScene"));
    auto* store = Find<StoreSceneManager>();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->isFirstGame());
    EXPECT_EQ(Save::Log().GetGameplayCount(), 1);
    SceneTabBar* bar = SceneTabBar::Instance();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ShownTabs(bar), 4);
    EXPECT_FALSE(bar->storeButton()->IsEnabled());

    Press(bar->makingButton());
    Step();
    ASSERT_TRUE(StepUntilShown("TownScene", 30));
    Release(SceneTabBar::Instance()->makingButton());
    Step();
    Press(SceneTabBar::Instance()->menuButton());
    Step();
    ASSERT_TRUE(StepUntilShown("MenuScene", 30));
    Release(SceneTabBar::Instance()->menuButton());
    Step();
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();

    Relaunch();
    EXPECT_EQ(Save::Player().GetName(), "Mia");
    Start();
    ASSERT_TRUE(StepUntilShown("StoreScene"));
    EXPECT_FALSE(Find<StoreSceneManager>()->isFirstGame());
    EXPECT_EQ(Save::Player().GetName(), "Mia");
    EXPECT_EQ(Save::Player().GetLooksType(), PlayerLooksType::Female);
    EXPECT_EQ(ShownTabs(SceneTabBar::Instance()), 4);
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

} // namespace
