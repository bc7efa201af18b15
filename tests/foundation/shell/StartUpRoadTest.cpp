/*
 * Plays a first launch from the splash through player select, the opening story and its dialogs
 * into the store, then visits two more scenes by the tab bar and launches again on the same data.
 * NextDialog and Answer work in turn: one steps the game until a dialog is open, the other taps a
 * button and waits for that dialog to go. What the first launch saved decides the road of the
 * second.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "data/rules/PlayerLooksType.h"
#include "foundation/playerselect/PlayerSelectWindow.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "foundation/ui/CanvasMessageWindow.h"
#include "foundation/shell/ShellFixture.h"
#include "foundation/ui/MessageWindow.h"
#include "story/EventDriver.h"

namespace {

using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Common::PlayerLooksType;
using Korvane::Scripts::Scenes::Main::SceneTabBar;
using Korvane::Scripts::Scenes::PlayerSelect::PlayerSelectWindow;
using Korvane::Scripts::Scenes::Store::StoreSceneManager;
using Korvane::Scripts::UI::CanvasMessageWindow;

class StartUpRoadTest : public shell_test::ShellFixture {
protected:
    using MessageWindow = Korvane::Scripts::UI::MessageWindow;

    // The open dialog, once its buttons take taps; the opening story is played through meanwhile.
    MessageWindow* NextDialog() {
        MessageWindow* dialog = nullptr;
        // At most 3600 rounds, not frames: driving the event may tap and step several times in one
        // round. A dialog that exists but is not yet open does not count, and a round in which
        // nothing was driven steps one frame so that time goes on.
        for (int i = 0; i < 60 * 60; ++i) {
            dialog = Find<MessageWindow>();
            if (dialog && dialog->windowController()->IsOpened()) return dialog;
            if (!story_test::DriveEventOnce([this](const engine::Component* c) { Tap(c); }, [this](int n) { Step(n); }))
                Step();
        }
        return nullptr;
    }
    // Taps the button and waits for the dialog to go.
    void Answer(Korvane::Scripts::UI::CustomButton* button) {
        Tap(button);
        // Without this wait the following NextDialog could return the dialog just answered, still
        // open. The result is dropped, so after 60 frames the test goes on either way.
        rt->StepUntil([&] { return !Find<MessageWindow>(); }, 60);
    }
};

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
    // The opening story, then the guide refused twice: the tutorials are skipped, and the
    // notification question is answered with no.
    MessageWindow* dialog = NextDialog();
    ASSERT_NE(dialog, nullptr);
    Answer(dialog->cancelButton());
    ASSERT_NE(dialog = NextDialog(), nullptr);
    Answer(dialog->actionButton());
    ASSERT_NE(dialog = NextDialog(), nullptr);
    Answer(dialog->okButton());
    ASSERT_NE(dialog = NextDialog(), nullptr);
    Answer(dialog->cancelButton());
    ASSERT_NE(dialog = NextDialog(), nullptr);
    Answer(dialog->okButton());
    // A miss is not reported here but by the count of four below; the null check covers frames
    // without a bar.
    rt->StepUntil([] { return SceneTabBar::Instance() && ShownTabs(SceneTabBar::Instance()) == 4; }, 60);
    // With a count of 0 the splash leads to player select, with 1 or 2 to the store, as SplashTest
    // checks; this saved 1 is what sends the second launch straight there.
    EXPECT_EQ(Save::Log().GetGameplayCount(), 1);
    SceneTabBar* bar = SceneTabBar::Instance();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ShownTabs(bar), 4);
    EXPECT_FALSE(bar->storeButton()->IsEnabled());

    Press(bar->makingButton());
    Step();
    ASSERT_TRUE(StepUntilShown("TownScene", 30));
    // The switch started on the press, so the pointer is still down in the new scene. The bar is
    // fetched again because the old one went with its scene.
    Release(SceneTabBar::Instance()->makingButton());
    Step();
    Press(SceneTabBar::Instance()->menuButton());
    Step();
    ASSERT_TRUE(StepUntilShown("MenuScene", 30));
    Release(SceneTabBar::Instance()->menuButton());
    Step();
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();

    Relaunch();
    // Checked before Start, so the name comes from the save loaded in Boot and not from anything a
    // scene did.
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
