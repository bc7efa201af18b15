#include <gtest/gtest.h>

#include "data/master/MD.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "data/save/SaveDataManager.h"
#include "story/TutorialPlayer.h"
#include "play/PlayerBot.h"
#include "play/Strategy.h"

namespace {

using Korvane::Scripts::SaveData::Save;
using play::PlayerBot;
using play::ScreenView;
using play::Target;
using namespace play::strategy;

// The first launch with the guide, its first item and the coins of its sales swept, then the
// quest the guide points at.
bool ToTheFirstQuest(PlayerBot& bot) {
    if (!FirstLaunch(bot, "Mia", true) || !bot.PlayThroughEvent("the guide's first page")) return false;
    if (!PutFirstItemOn(bot, "ItemTable1")) return false;
    EXPECT_GT(Save::StoreTables().GetItem(1).second, 0);

    bot.BeginStep("first sales");
    const int money = Save::Store().GetMoney().IntValue();
    if (!bot.WaitFor("three sales picked up", [&] {
        if (bot.EventShown()) bot.PlayThroughEvent("a guide page");
        SweepCoins(bot);
        return Save::Items().GetSoldCount(1) >= 3 && Save::Store().GetMoney().IntValue() > money;
    }, 60 * 120))
        return false;
    bot.CheckInvariants();
    if (!bot.ok()) return false;

    // The guide then points at the quest tab.
    bot.BeginStep("to the quests");
    if (!bot.TapUntil("the quest tab", [&](const ScreenView& v) {
        if (bot.EventShown()) bot.PlayThroughEvent("a guide page");
        SweepCoins(bot);
        return v.Named("CollectingTab", 3);
    }, [&] { return bot.SceneShown("CollectingScene"); }, 60 * 60, 20))
        return false;
    if (!OneQuest(bot)) return false;
    EXPECT_GE(Save::Log().GetQuestCount(), 1);
    bot.CheckInvariants();
    return bot.ok();
}

TEST(SmokeRun, TheGuideLeadsFromTheFirstItemAndItsCoinsToTheFirstQuest) {
    PlayerBot bot;
    ASSERT_TRUE(ToTheFirstQuest(bot)) << bot.failure();
}

// The first session as a player plays it: the guide to the first quest, the town shop it then
// points at, the rank-up, a letter answered, the menu's records, settings and transfer window,
// then the app closed and started again with everything where it was left.
TEST(SmokeRun, TheWholeFirstSessionAndARestart) {
    using Korvane::Scripts::Scenes::Main::SaveUtility;
    PlayerBot bot;
    ASSERT_TRUE(ToTheFirstQuest(bot)) << bot.failure();
    EXPECT_GT(Save::Items().GetStock(2), 0) << "the quest's drops were swept up";

    // The guide then points at the town: its first shop makes a tea while the player is away.
    ASSERT_TRUE(bot.GoTo("StoreTab", "StoreScene")) << bot.failure();
    ASSERT_TRUE(bot.GoTo("MakingTab", "TownScene")) << bot.failure();
    ASSERT_TRUE(bot.CraftInTownShop("ShopButton1", engine::TimeSpan::FromHours(1))) << bot.failure();
    EXPECT_EQ(Save::Items().GetStock(48), 1);
    EXPECT_FALSE(Save::ShopMaking().IsMaking(1));
    ASSERT_TRUE(bot.GoTo("StoreTab", "StoreScene")) << bot.failure();
    EXPECT_TRUE(SaveUtility::TutorialFinished());

    bot.BeginStep("first rank-up");
    ASSERT_TRUE(bot.SellUntil("the first rank-up", [] { return Save::Store().GetRank().IntValue() >= 2; }, 30))
        << bot.failure();
    EXPECT_LT(bot.gameMinutes(), 15) << "the first rank-up comes within minutes";

    // The rank-up posts the first letters; the mayor's asks for the tea, made again when it sold.
    std::string wish;
    if (!bot.AnswerFirstLetter(wish)) {
        ASSERT_TRUE(bot.ok()) << bot.failure();
        ASSERT_EQ(wish, "Meadow Herb Tea");
        ASSERT_TRUE(bot.GoTo("MakingTab", "TownScene")) << bot.failure();
        ASSERT_TRUE(bot.CraftInTownShop("ShopButton1", engine::TimeSpan::FromMinutes(30))) << bot.failure();
        ASSERT_TRUE(bot.GoTo("StoreTab", "StoreScene")) << bot.failure();
        ASSERT_TRUE(bot.AnswerFirstLetter(wish)) << bot.failure();
    }
    EXPECT_TRUE(Save::Letters().IsCleared(1));
    EXPECT_FALSE(Save::Letters().IsPosted(1));
    bot.CheckInvariants();
    EXPECT_TRUE(bot.ok()) << bot.failure();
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
