#include <gtest/gtest.h>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "data/save/SaveDataManager.h"
#include "story/TutorialPlayer.h"
#include "play/PlayerBot.h"

namespace {


using Korvane::Scripts::SaveData::Save;
using play::PlayerBot;
using play::ScreenView;
using play::Target;

// Taps the dialog button `name` once a dialog shows it.
bool Answer(PlayerBot& bot, const std::string& goal, const char* name) {
    return bot.TapUntil(goal, [&](const ScreenView& v) { return v.Named(name); },
                        [&] { return bot.Look().Named(name) == nullptr && !bot.EventShown(); }, 1200, 20);
}

// A first launch as a player makes it, on an empty data folder: the splash, the player select
// with a typed name, the opening story, the guide question.
bool FirstLaunch(PlayerBot& bot, const std::string& name, bool guide) {
    bot.BeginStep("splash");
    bot.Launch();
    if (!bot.WaitFor("the player select", [&] { return bot.SceneShown("PlayerSelectScene"); })) return false;

    bot.BeginStep("player select");
    if (!bot.WaitFor("the looks cards", [&] { return bot.Look().Named("Type2Button") != nullptr; }, 120)) return false;
    bot.Tap(*bot.Look().Named("Type2Button"));
    bot.Tap(*bot.Look().Named("NameField"));
    bot.Type(name);
    if (!bot.TapUntil("the decide button", [](const ScreenView& v) { return v.Named("DecideButton"); },
                      [&] { return bot.Look().Named("ActionButton") != nullptr; }, 600))
        return false;
    if (!bot.TapUntil("the confirmation", [](const ScreenView& v) { return v.Named("ActionButton"); },
                      [&] { return bot.SceneName() == "StoreScene"; }, 600))
        return false;

    bot.BeginStep("opening story");
    if (!bot.WaitFor("the opening story", [&] { return bot.EventShown(); }, 1200)) return false;
    if (!bot.PlayThroughEvent("the opening story")) return false;

    bot.BeginStep("guide question");
    if (!bot.WaitFor("the guide question", [&] { return bot.Look().Named("ActionButton") != nullptr; }, 600)) return false;
    bot.Step(45);  // as long as a player takes to read it; the dialog takes no tap while it opens
    if (guide) return bot.TapUntil("the guide", [](const ScreenView& v) { return v.Named("ActionButton"); },
                                   [&] { return bot.EventShown(); }, 600, 20);
    // No guide, and yes to the question whether to go without it; then the help notice.
    bot.Tap(*bot.Look().Named("CancelButton"));
    bot.Step(60);
    if (!bot.TapUntil("going without the guide", [](const ScreenView& v) { return v.Named("ActionButton"); },
                      [&] { return bot.Look().Named("OkButton") != nullptr; }, 600, 20))
        return false;
    bot.Step(30);
    if (!Answer(bot, "the help notice", "OkButton")) return false;
    bot.BeginStep("notification question");
    if (!bot.WaitFor("the notification question", [&] { return bot.Look().Named("ActionButton") != nullptr; }, 600))
        return false;
    bot.Step(30);
    return Answer(bot, "the notification question", "ActionButton");
}

TEST(SmokeRun, AFirstLaunchWithoutTheGuideReachesTheStoreAndASecondFindsItWhereItWasLeft) {
    PlayerBot bot;
    ASSERT_TRUE(FirstLaunch(bot, "Mia", false)) << bot.failure();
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
    ASSERT_TRUE(FirstLaunch(bot, "Mia", false)) << bot.failure();
    bot.BeginStep("launch on an empty folder");
    bot.Relaunch(engine::TimeSpan::FromDays(1), true);
    ASSERT_TRUE(bot.WaitFor("the player select", [&] { return bot.SceneShown("PlayerSelectScene"); })) << bot.failure();
    EXPECT_EQ(Save::Player().GetName(), "");
    bot.CheckInvariants();
    EXPECT_TRUE(bot.ok()) << bot.failure();
}

// A save whose values sit at their range ends (as a transferred one may): the game starts, shows
// them, and plays on without a crash or a value out of range.
TEST(SmokeRun, ASaveAtEveryRangeEndPlaysOn) {
    using namespace Korvane::Scripts;
    PlayerBot bot;
    {
        Save::DoLoad();
        Save::Player().SetName("MMMMMMMM");
        Save::Log().SetGameplayCount(1);
        Scenes::Common::TutorialPlayer::DisableTutorials();
        Save::Store().SetMoney(Scenes::Common::Money(Scenes::Common::Money::MaxValue));
        Save::Store().SetTotalSales(Scenes::Common::Money(Scenes::Common::Money::MaxValue));
        Save::Store().SetRank(Scenes::Common::StoreRank(Scenes::Common::StoreRank::MaxValue));
        Save::Store().SetFeverTime(engine::TimeSpan::FromDays(9999));
        Save::Store().SetFeverCoolTime(engine::TimeSpan::FromDays(9999));
        Save::Store().SetBonusCustomerCoolTime(engine::TimeSpan::FromDays(9999));
        for (const auto& item : MasterData::MD::Item().GetAllData()) Save::Items().SetStock(item.Id(), 999);
        for (const auto& letter : MasterData::MD::Letter().GetAllData()) Save::Letters().SetPosted(letter.Id(), true);
        Save::Letters().SetWaitTime(engine::TimeSpan::FromDays(9999));
        ASSERT_TRUE(Save::DoSave(true));
        SaveData::SaveDataManager::RecreateInstance();
    }
    bot.BeginStep("launch on a save at its range ends");
    bot.Launch();
    ASSERT_TRUE(bot.WaitFor("the store", [&] { return bot.SceneShown("StoreScene"); }, 1200)) << bot.failure();
    bot.Step(600);
    bot.CheckInvariants();
    EXPECT_TRUE(bot.ok()) << bot.failure();
    EXPECT_EQ(Save::Store().GetMoney().IntValue(), Scenes::Common::Money::MaxValue);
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
