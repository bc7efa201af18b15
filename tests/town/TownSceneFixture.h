/*
 * Starts the app in the town and lets a test play it by taps. Records and played tutorials are set
 * before ShowTown, which loads the scene and returns its manager; PlayOutEvents then taps through
 * running events until the town is free again.
 */
#pragma once

#include <string>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "foundation/shell/ShellFixture.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "story/EventDriver.h"
#include "story/TutorialPlayer.h"
#include "town/TownSceneManager.h"
#include "town/map/ShopButton.h"

namespace town_testing {

// The whole app on the real content, started in the town.
class TownSceneFixture : public shell_test::ShellFixture {
protected:
    using Kind = Korvane::Scripts::Scenes::Common::TutorialPlayer::TutorialKind;

    // The tutorials before the town's own, so the town is what plays.
    void PlayedUpToTheTown() {
        for (Kind k : {Kind::SelectSellingItem, Kind::WaitSellingItem, Kind::TapQuestTab, Kind::TapDungeonButton,
                       Kind::StartQuest, Kind::TapTownTab}) {
            Korvane::Scripts::Scenes::Common::TutorialPlayer::SetPlayed(k);
        }
    }
    Korvane::Scripts::Scenes::Town::TownSceneManager* ShowTown() {
        Start("TownScene");
        // EXPECT is used because ASSERT cannot leave a function that returns a value, so callers
        // check the pointer.
        EXPECT_TRUE(StepUntilShown("TownScene", 30));
        Step(3);
        return Find<Korvane::Scripts::Scenes::Town::TownSceneManager>();
    }
    Korvane::Scripts::Scenes::Town::ShopButton* ShopButtonOf(int shopId) {
        for (auto* b : engine().scenes().FindObjectsByType<Korvane::Scripts::Scenes::Town::ShopButton>()) {
            if (b->shopId() == shopId) return b;
        }
        // Null means the shop has no button on show, which tests use to detect a locked shop.
        return nullptr;
    }
    // Plays every event that runs now to its end, tapping like a player.
    void PlayOutEvents(int maxFrames = 60 * 300) {
        for (int i = 0; i < maxFrames; ++i) {
            // When there is nothing to drive, one more frame passes before the check, and the loop
            // ends only if no event is running then. Reaching maxFrames returns without a failure.
            if (!story_test::DriveEventOnce([this](const engine::Component* c) { Tap(c); }, [this](int n) { Step(n); })) {
                Step();
                if (!EventRunning()) return;
            }
        }
    }
    static bool EventRunning() {
        auto* screen = Korvane::Scripts::Scenes::Common::Event::EventScreen::Instance();
        return screen && screen->talkEventPlayer() &&
               screen->talkEventPlayer()->state() != Korvane::Marquet::TalkEventPlayer::State::Ready;
    }
    static bool TabBarShown() {
        auto* bar = Korvane::Scripts::Scenes::Main::SceneTabBar::Instance();
        // The margin of 1 keeps a bar resting at its hidden position from counting as shown; a bar
        // still sliding in already counts.
        return bar && bar->background()->localPosition().y > bar->hiddenPosition().y + 1;
    }
};

} // namespace town_testing
