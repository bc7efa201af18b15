#include <gtest/gtest.h>

#include "data/save/Save.h"
#include "play/PlayerBot.h"

namespace {

using Korvane::Scripts::SaveData::Save;
using play::PlayerBot;
using play::ScreenView;
using play::Target;

// A first launch as a player makes it, on an empty data folder: the splash, the player select
// with a typed name, the opening story, the store.
bool FirstLaunch(PlayerBot& bot, const std::string& name) {
    bot.BeginStep("splash");
    bot.Launch();
    if (!bot.WaitFor("the player select", [&] { return bot.SceneShown("PlayerSelectScene"); })) return false;

    bot.BeginStep("player select");
    if (!bot.TapUntil("a looks card", [](const ScreenView& v) { return v.Named("Type2Button"); },
                      [&] { return bot.Look().Named("NameField") != nullptr; }, 120))
        return false;
    const ScreenView view = bot.Look();
    bot.Tap(*view.Named("Type2Button"));
    bot.Tap(*bot.Look().Named("NameField"));
    bot.Type(name);
    if (!bot.TapUntil("the decide button", [](const ScreenView& v) { return v.Named("DecideButton"); },
                      [&] { return bot.Look().Named("ActionButton") != nullptr; }, 600))
        return false;
    if (!bot.TapUntil("the confirmation", [](const ScreenView& v) { return v.Named("ActionButton"); },
                      [&] { return bot.SceneName() == "StoreScene"; }, 600))
        return false;

    bot.BeginStep("opening story");
    if (!bot.WaitFor("the store", [&] { return bot.SceneShown("StoreScene") || bot.EventShown(); }, 1200)) return false;
    for (int i = 0; i < 20 && bot.ok(); ++i) {
        if (bot.EventShown() && !bot.PlayThroughEvent("the opening story")) return false;
        if (bot.Look().Named("CancelButton")) break;
        bot.Step(30);
    }

    // The guide refused twice (no, then yes to skipping it), then the notification question.
    bot.BeginStep("guide question");
    for (const char* button : {"CancelButton", "ActionButton", "OkButton", "CancelButton", "OkButton"}) {
        const std::string name = button;
        bot.Step(20);
        if (!bot.WaitFor(name, [&] { return bot.Look().Named(name) != nullptr; }, 600)) return false;
        bot.Tap(*bot.Look().Named(name));
        bot.Step(20);
    }
    return bot.ok();
}

TEST(SmokeRun, AFirstLaunchReachesTheStoreAndASecondFindsEverythingWhereItWasLeft) {
    PlayerBot bot;
    ASSERT_TRUE(FirstLaunch(bot, "Mia")) << bot.failure();
    EXPECT_TRUE(bot.SceneShown("StoreScene")) << bot.SceneName();
    bot.CheckInvariants();
    ASSERT_TRUE(bot.ok()) << bot.failure();

    bot.BeginStep("second launch");
    bot.Relaunch(engine::TimeSpan::FromHours(2));
    ASSERT_TRUE(bot.WaitFor("the store again", [&] { return bot.SceneShown("StoreScene"); })) << bot.failure();
    EXPECT_EQ(Save::Player().GetName(), "Mia");
    bot.CheckInvariants();
    EXPECT_TRUE(bot.ok()) << bot.failure();
}

// Clearing the app's data between two launches starts a new game, cleanly.
TEST(SmokeRun, ALaunchAfterTheDataFolderWasRemovedStartsANewGame) {
    PlayerBot bot;
    ASSERT_TRUE(FirstLaunch(bot, "Mia")) << bot.failure();
    bot.BeginStep("launch on an empty folder");
    bot.Relaunch(engine::TimeSpan::FromDays(1), true);
    ASSERT_TRUE(bot.WaitFor("the player select", [&] { return bot.SceneShown("PlayerSelectScene"); })) << bot.failure();
    EXPECT_EQ(Save::Player().GetName(), "");
    bot.CheckInvariants();
    EXPECT_TRUE(bot.ok()) << bot.failure();
}

// A broken game must stop the bot with the step it was stuck at, within its budget.
TEST(SmokeRun, AGoalThatIsNeverReachedFailsWithItsStep) {
    PlayerBot bot;
    bot.BeginStep("splash");
    bot.Launch();
    EXPECT_FALSE(bot.WaitFor("a scene that does not exist", [&] { return bot.SceneShown("NoSuchScene"); }, 300));
    EXPECT_NE(bot.failure().find("at step \"splash\""), std::string::npos) << bot.failure();
    EXPECT_NE(bot.failure().find("a scene that does not exist"), std::string::npos) << bot.failure();
}

} // namespace
