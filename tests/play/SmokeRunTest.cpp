#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <iterator>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <unistd.h>

#include "backend/BackendService.h"

#include "data/master/MD.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "data/save/SaveDataManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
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

// What a restart must keep: the records a player sees again.
struct Kept {
    std::string name;
    int money, rank, quests, lettersCleared, teaStock;
    std::vector<int> stocks;
    std::pair<int, int> table1;
    float bgm;
    bool vibration;
    std::string uploadCode;

    static Kept Now() {
        using Korvane::Scripts::MasterData::MD;
        Kept k{Save::Player().GetName(), Save::Store().GetMoney().IntValue(), Save::Store().GetRank().IntValue(),
               Save::Log().GetQuestCount(), 0, Save::Items().GetStock(48), {}, Save::StoreTables().GetItem(1),
               Save::Config().GetBgmVolume(), Save::Config().GetVibration(),
               std::get<0>(Save::Log().GetLastUploadedBackupData())};
        for (const auto& letter : MD::Letter().GetAllData()) k.lettersCleared += Save::Letters().IsCleared(letter.Id());
        for (const auto& item : MD::Item().GetAllData()) k.stocks.push_back(Save::Items().GetStock(item.Id()));
        return k;
    }
    void ExpectSame(const Kept& was) const {
        EXPECT_EQ(name, was.name);
        EXPECT_EQ(money, was.money);
        EXPECT_EQ(rank, was.rank);
        EXPECT_EQ(quests, was.quests);
        EXPECT_EQ(lettersCleared, was.lettersCleared);
        EXPECT_EQ(stocks, was.stocks);
        EXPECT_EQ(table1, was.table1);
        EXPECT_EQ(bgm, was.bgm);
        EXPECT_EQ(vibration, was.vibration);
        EXPECT_EQ(uploadCode, was.uploadCode);
    }
};

// The game's own backend on a loopback port, on the bot's clock. Made before the bot, so the
// game's open connections are closed before it stops.
struct LocalBackend {
    LocalBackend() : folder(std::filesystem::temp_directory_path() / ("marquet-bot-backend-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
        marquet_backend::BackendOptions options;
        options.port = 0;
        options.dataFolder = folder.string();
        options.log = false;
        options.nowMs = [this] { return now.load(); };
        service = std::make_unique<marquet_backend::BackendService>(options);
    }
    ~LocalBackend() {
        service.reset();
        std::filesystem::remove_all(folder);
    }
    void Sync(PlayerBot& bot) { now = bot.runtime().clock().UtcNow().ToUnixMilliseconds(); }
    std::filesystem::path folder;
    std::atomic<std::int64_t> now{0};
    std::unique_ptr<marquet_backend::BackendService> service;
};

// The first session as a player plays it: the guide to the first quest, the town shop it then
// points at, the rank-up, a letter answered, the menu's records, settings and transfer window,
// then the app closed and started again with everything where it was left.
TEST(SmokeRun, TheWholeFirstSessionAndARestart) {
    using Korvane::Scripts::Scenes::Main::SaveUtility;
    LocalBackend backend;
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

    // Closed and started again, now with the backend reachable: the store as it was left.
    backend.Sync(bot);
    ASSERT_TRUE(backend.service->Start());
    bot.UseBackend(backend.service->Origin());
    const Kept beforeRestart = Kept::Now();
    bot.BeginStep("restart");
    bot.Relaunch();
    ASSERT_TRUE(bot.WaitForNetwork("the store after the restart", [&] { return bot.SceneShown("StoreScene"); }))
        << bot.failure();
    Kept::Now().ExpectSame(beforeRestart);

    // The menu: the answered letter in the records, the settings changed, an upload.
    ASSERT_TRUE(bot.GoTo("MenuTab", "MenuScene")) << bot.failure();
    std::vector<std::string> records;
    ASSERT_TRUE(bot.ReadLetterRecords(records)) << bot.failure();
    EXPECT_NE(std::find(records.begin(), records.end(), "Welcome to Brindlemere"), records.end());
    ASSERT_TRUE(bot.MuteMusicAndVibration()) << bot.failure();
    EXPECT_EQ(Save::Config().GetBgmVolume(), 0.0f);
    EXPECT_FALSE(Save::Config().GetVibration());
    std::string code;
    backend.Sync(bot);
    ASSERT_TRUE(bot.UploadForTransfer(code)) << bot.failure();
    EXPECT_EQ(code, std::get<0>(Save::Log().GetLastUploadedBackupData()));
    EXPECT_EQ(code.size(), 6u);

    // Quit from the menu and start again: everything where it was left.
    const Kept beforeQuit = Kept::Now();
    bot.BeginStep("second restart");
    bot.Relaunch(engine::TimeSpan::FromMinutes(1));
    ASSERT_TRUE(bot.WaitForNetwork("the store after the second restart", [&] { return bot.SceneShown("StoreScene"); }))
        << bot.failure();
    Kept::Now().ExpectSame(beforeQuit);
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
        for (const auto& recipe : MasterData::MD::Recipe().GetAllData()) Save::Recipes().SetPurchased(recipe.Id(), true);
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

    // The errands of a session on it: selling, a letter, a crafting job with storage full, the
    // menu's records and settings, a day away.
    bot.BeginStep("selling at the range ends");
    const double start = bot.gameMinutes();
    ASSERT_TRUE(bot.SellUntil("two minutes of sales", [&] { return bot.gameMinutes() > start + 2; }, 3)) << bot.failure();
    std::string wish;
    bot.AnswerFirstLetter(wish);
    ASSERT_TRUE(bot.ok()) << bot.failure();
    ASSERT_TRUE(bot.GoTo("MakingTab", "TownScene")) << bot.failure();
    ASSERT_TRUE(bot.CraftInTownShop("ShopButton1", engine::TimeSpan::FromDays(1))) << bot.failure();
    EXPECT_EQ(Save::Items().GetStock(48), 999);
    ASSERT_TRUE(bot.GoTo("MenuTab", "MenuScene")) << bot.failure();
    std::vector<std::string> records;
    ASSERT_TRUE(bot.ReadLetterRecords(records)) << bot.failure();
    ASSERT_TRUE(bot.MuteMusicAndVibration()) << bot.failure();
    ASSERT_TRUE(bot.GoTo("StoreTab", "StoreScene")) << bot.failure();
    bot.BeginStep("a day away at the range ends");
    bot.LeaveFor(engine::TimeSpan::FromDays(1));
    bot.Step(300);
    bot.CheckInvariants();
    EXPECT_TRUE(bot.ok()) << bot.failure();
}

std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.substr(0, at) + to + text.substr(at + from.size());
}

// A copy of the game's content with one file changed, in a temp folder, for a broken build.
class BrokenContent {
public:
    BrokenContent(const std::string& file, const std::function<std::string(const std::string&)>& change)
        : _root(std::filesystem::temp_directory_path() / ("marquet-bot-content-" + std::to_string(::getpid()))) {
        namespace fs = std::filesystem;
        fs::remove_all(_root);
        fs::copy(MARQUET_SOURCE_ASSETS, _root, fs::copy_options::recursive);
        std::ifstream in(_root / file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        in.close();
        std::ofstream(_root / file, std::ios::binary | std::ios::trunc) << change(text);
    }
    ~BrokenContent() { std::filesystem::remove_all(_root); }
    const std::filesystem::path& root() const { return _root; }

private:
    std::filesystem::path _root;
};

// A broken build (a rank that cannot be reached, a guide page that never ends) stops the bot
// with the step it was stuck at, within its budget, instead of playing on for ever.
TEST(SmokeRun, ABrokenBuildFailsWithTheStepItWasStuckAt) {
    struct Case {
        const char* what;
        const char* file;
        std::function<std::string(const std::string&)> change;
        const char* step;
        const char* why;
    };
    const Case cases[] = {
        {"rank 2 out of reach", "MasterData/store_rank_list.asset",
         [](const std::string& text) { return Replaced(text, "\n2,2,400,", "\n2,2,2000000000,"); },
         "first rank-up", "gave up on the first rank-up"},
        {"a guide page that never ends", "TalkEvents/Scripts/script_tutorial_1.asset",
         [](const std::string& text) {
             return Replaced(text, "message_en\n", "message_en\n,ウェイト,100000,,,,,\n");
         },
         "guide question", "did not end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BrokenContent content(c.file, c.change);
        PlayerBot bot;
        engine::Assets().SetRoot(content.root().string());
        if (FirstLaunch(bot, "Mia", true) && bot.PlayThroughEvent("the guide's first page") &&
            PutFirstItemOn(bot, "ItemTable1")) {
            bot.BeginStep("first rank-up");
            bot.SellUntil("the first rank-up", [] { return Save::Store().GetRank().IntValue() >= 2; }, 10);
        }
        ASSERT_FALSE(bot.ok());
        EXPECT_NE(bot.failure().find(std::string("at step \"") + c.step + "\""), std::string::npos) << bot.failure();
        EXPECT_NE(bot.failure().find(c.why), std::string::npos) << bot.failure();
        EXPECT_LT(bot.gameMinutes(), 12) << "the bot gives up within its budget of game time";
    }
}

// Each kind of fault the step checks look for, made in a running game, stops the run at that step
// and names what it found.
TEST(SmokeRun, EveryFaultTheStepChecksLookForStopsTheRunNamingIt) {
    auto showText = [](PlayerBot& bot, const char* text) {
        for (auto* label : bot.runtime().engine().scenes().FindObjectsByType<engine::Label>())
            if (label->enabled() && label->gameObject()->activeInHierarchy() && !label->text().empty()) {
                label->SetText(text);
                return;
            }
    };
    struct Case {
        const char* what;
        std::function<void(PlayerBot&)> make;
        const char* named;
    };
    const Case cases[] = {
        {"an error logged",
         [](PlayerBot&) { engine::ReportError(std::make_exception_ptr(std::runtime_error("disk gone")), "save"); },
         "error logged"},
        {"a table with an item storage does not know", [](PlayerBot&) { Save::StoreTables().SetItem(1, 999999, 3, 1); },
         "item 999999"},
        {"a NULL text", [&](PlayerBot& bot) { showText(bot, "Sold: NULL"); }, "shows \"Sold: NULL\""},
        {"a raw key", [&](PlayerBot& bot) { showText(bot, "Tab/Store"); }, "shows the raw key \"Tab/Store\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerBot bot;
        ASSERT_TRUE(FirstLaunch(bot, "Mia", false)) << bot.failure();
        bot.BeginStep("a fault");
        c.make(bot);
        bot.CheckInvariants();
        ASSERT_FALSE(bot.ok());
        EXPECT_NE(bot.failure().find("at step \"a fault\""), std::string::npos) << bot.failure();
        EXPECT_NE(bot.failure().find(c.named), std::string::npos) << bot.failure();
    }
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
