#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "menu/AchievementProgressChecker.h"
#include "play/PlayerBot.h"
#include "play/Strategy.h"

namespace {

using Korvane::Scripts::SaveData::Save;
using play::PlayerBot;
using play::ScreenView;
using play::Target;
using namespace play::strategy;

// Minutes of active play at which each rank is meant to arrive (assets/README.md's curve).
constexpr double IntendedMinutes[8] = {0, 0, 5, 20, 45, 80, 120, 180};

bool IsCount(const std::string& label) {
    return !label.empty() && label.find_first_not_of("0123456789") == std::string::npos;
}

// The store for `minutes` of game time: fever and rank-up when shown, every dialog answered,
// empty tables filled, passers-by called in, coins swept. False when no item is left to put out.
bool TendStore(PlayerBot& bot, double minutes, const std::function<bool()>& leave,
               const std::function<void()>& duringFever = {}) {
    const double until = bot.gameMinutes() + minutes;
    bool outOfStock = false, feverPressed = false;
    while (bot.ok() && bot.gameMinutes() < until && !leave()) {
        if (bot.EventShown()) {
            bot.PlayThroughEvent("a story in the store");
            continue;
        }
        const ScreenView v = bot.Look();
        if (const Target* t = v.Named("OkButton")) { bot.Tap(*t); bot.Step(10); continue; }
        if (const Target* t = v.Named("ActionButton")) { bot.Tap(*t); bot.Step(10); continue; }
        if (v.Named("SortButton")) {
            // The picker is open: the first item not kept back, or nothing left to sell.
            if (const Target* item = FirstItemToSell(v)) {
                FrameThenPick(bot, *item, 8);
            } else if (const Target* close = v.Named("CloseButton")) {
                bot.Tap(*close);
                outOfStock = true;
            }
            bot.Step(20);
            continue;
        }
        if (const Target* fill = v.Named("FillButton")) {
            // A table's panel: topped up from storage, and closed.
            bot.Tap(*fill);
            bot.Step(10);
            const ScreenView panel = bot.Look();
            if (const Target* close = panel.Named("CloseButton")) bot.Tap(*close);
            bot.Step(20);
            continue;
        }
        if (const Target* t = v.Named("RankUpButton")) { bot.Tap(*t); bot.Step(30); continue; }
        bool opened = false;
        for (const Target& t : v.targets()) {
            if (t.name.rfind("ItemTable", 0) == 0 && !IsCount(t.label) && !outOfStock) {
                bot.Tap(t);
                bot.Step(20);
                opened = true;
                break;
            }
        }
        if (opened) continue;
        // A fever with every table set out, once a visit: with nothing out it does not start.
        if (const Target* t = v.Named("FeverButton", 1); t && !feverPressed) {
            feverPressed = true;
            bot.Tap(*t);
            bot.Step(10);
            if (duringFever) {
                bot.Step(30);
                if (bot.EventShown()) bot.PlayThroughEvent("the fever's story");
                bot.Step(180);  // the crowd comes in
                duringFever();
            }
            continue;  // what was seen before the tap may be gone
        }
        if (const Target* t = v.Named("Touch")) bot.Tap(*t);
        SweepCoins(bot);
        bot.Step(30);
        if (outOfStock) return false;
    }
    return true;
}

// What the run has to show at a moment of the timeline, read from the records after the step.
struct Progress {
    int money = 0, sales = 0, popularity = 0, stock = 0, tables = 0, partyLevel = 0, letters = 0, achievements = 0,
        quests = 0, interiors = 0;
};

Progress ReadProgress() {
    using namespace Korvane::Scripts::MasterData;
    Progress p;
    p.money = Save::Store().GetMoney().IntValue();
    p.sales = Save::Store().GetTotalSales().IntValue();
    p.popularity = Save::Store().GetPopularity().IntValue();
    for (const auto& item : MD::Item().GetAllData()) p.stock += Save::Items().GetStock(item.Id());
    p.tables = Save::Store().GetTableLevel().IntValue();
    for (const auto& soldier : MD::Soldier().GetAllData())
        p.partyLevel = std::max(p.partyLevel, Save::SoldierStatus().GetLevel(soldier.Id()));
    for (const auto& letter : MD::Letter().GetAllData()) p.letters += Save::Letters().IsCleared(letter.Id()) ? 1 : 0;
    for (const auto& a : MD::Achievement().GetAllData()) p.achievements += Save::Achievements().IsCleared(a.Id()) ? 1 : 0;
    p.quests = Save::Log().GetQuestCount();
    for (const auto& piece : MD::Interior().GetAllData())
        p.interiors += piece.Price().IntValue() > 0 && Save::StoreInteriors().GetBoughtFlag(piece.Id()) ? 1 : 0;
    return p;
}

void PrintTimelineHeader() {
    std::printf("%-16s | %7s | %9s | %9s | %5s | %6s | %6s | %5s | %7s | %7s | %6s | %6s\n", "event", "minutes", "money",
                "sales", "popul", "stock", "tables", "party", "letters", "achiev", "quests", "inter");
}

void PrintTimelineRow(const std::string& event, double minutes) {
    const Progress p = ReadProgress();
    std::printf("%-16s | %7.1f | %9d | %9d | %5d | %6d | %6d | %5d | %7d | %7d | %6d | %6d\n", event.c_str(), minutes,
                p.money, p.sales, p.popularity, p.stock, p.tables, p.partyLevel, p.letters, p.achievements, p.quests,
                p.interiors);
    std::fflush(stdout);
}

// Where the run's pictures go: $MARQUET_PLAYTHROUGH_DIR, else "playthrough" in the working folder.
std::filesystem::path ShotPath(const std::string& name) {
    const char* dir = std::getenv("MARQUET_PLAYTHROUGH_DIR");
    const std::filesystem::path folder = dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path() / "playthrough";
    std::filesystem::create_directories(folder);
    return folder / ("playthrough-" + name + ".png");
}

void Shot(PlayerBot& bot, const std::string& name) {
    std::string error;
    const auto png = ShotPath(name);
    if (bot.Screenshot(png, &error)) std::printf("picture: %s\n", png.string().c_str());
    else ADD_FAILURE() << "no picture of " << name << ": " << error;
}

// The post box wears its "new" mark while a letter waits unread.
bool LetterWaiting(PlayerBot& bot) {
    const ScreenView v = bot.Look();
    const Target* box = v.Named("LetterPostButton", 2);
    if (!box) return false;
    for (const auto& child : box->object->children())
        if (child->name() == "NewMark" && child->activeInHierarchy()) return true;
    return false;
}

// False also when the top rank's story on the way ends the game instead.
bool Switch(PlayerBot& bot, const char* tab, const char* scene) {
    bot.BeginStep(std::string("to ") + scene);
    const bool fromEnding = bot.SceneName() == "GameClearScene";
    const auto cut = [&] { return !fromEnding && bot.SceneName() == "GameClearScene"; };
    return bot.TapUntil(std::string("the ") + scene, [&](const ScreenView& v) -> const Target* {
        if (bot.EventShown()) bot.PlayThroughEvent("a page on the way");
        if (const Target* ok = v.Named("OkButton")) return ok;  // a notice in the way
        return v.Named(tab, 3);
    }, [&] { return bot.SceneShown(scene) || cut(); }, 60 * 120, 20) && !cut();
}

// The player's loop of store, collecting and town, with what it remembers between visits.
class Playing {
public:
    explicit Playing(PlayerBot& bot) : _bot(bot) {}

    // Plays on until the store reaches rank `target` or `budgetMinutes` more game minutes pass.
    // Each rank-up gets its timeline row (`label` and the rank) and, below the top rank, a picture
    // named `picture` + "-rank" + the rank; `reached` records the game minute of each arrival.
    void UntilRank(int target, double budgetMinutes, const std::string& label, const std::string& picture,
                   double reached[8]) {
        PlayerBot& bot = _bot;
        int rank = Save::Store().GetRank().IntValue();
        const double until = bot.gameMinutes() + budgetMinutes;
        const auto noteRanks = [&] {
            const int now = Save::Store().GetRank().IntValue();
            while (rank < now) {
                reached[++rank] = bot.gameMinutes();
                PrintTimelineRow(label + " " + std::to_string(rank), bot.gameMinutes());
                if (rank < 7 && bot.SceneShown("StoreScene")) {
                    if (bot.EventShown()) bot.PlayThroughEvent("the rank-up's story");
                    bot.Step(120);  // the rank-up's effect settles
                    Shot(bot, picture + "-rank" + std::to_string(rank));
                }
            }
        };
        while (bot.ok() && rank < target && bot.gameMinutes() < until) {
            bot.BeginStep("the store at rank " + std::to_string(rank));
            // Letters first, straight after the town, while what it made is still held.
            if (bot.ok() && (bot.gameMinutes() >= _nextLetter || _backFromTown) && bot.SceneShown("StoreScene") &&
                LetterWaiting(bot)) {
                _nextLetter = bot.gameMinutes() + 6;
                std::string wish;
                const bool given = bot.AnswerFirstLetter(wish);
                if (!bot.ok()) break;
                if (given) {
                    PrintTimelineRow("letter", bot.gameMinutes());
                    LetterWishes().erase(_lastWish);
                } else {
                    if (wish != _lastWish) std::printf("letter asks for %s, not held\n", wish.c_str());
                    LetterWishes().insert(wish);
                }
                _lastWish = given ? "" : wish;
            }
            _backFromTown = false;
            // A player plays in sessions: every so often the app is left for a night, the store
            // selling on and the shops making while it is closed; then the town first.
            if (bot.ok() && bot.gameMinutes() >= _nextBreak && bot.SceneShown("StoreScene") && !bot.EventShown() &&
                bot.Look().Named("MenuTab", 3)) {
                bot.BeginStep("a night away");
                bot.LeaveFor(engine::TimeSpan::FromHours(AwayHours));
                _awayHours += AwayHours;
                _nextBreak = bot.gameMinutes() + SessionMinutes;
                _nextTown = 0;
                PrintTimelineRow("back after " + std::to_string(AwayHours) + " h", bot.gameMinutes());
            }
            // The guide's first call to the town is followed at once, while the quest's
            // materials are still in stock.
            const bool stocked = TendStore(bot, 2, [&] { return !_townSeen && bot.Look().Named("MakingTab", 3); },
                                           [&] {
                                               if (_feverShot) return;
                                               _feverShot = true;
                                               Shot(bot, "fever");
                                           });
            // A rank-up pressed at the end of the visit tells its story before the rank counts.
            if (bot.EventShown()) bot.PlayThroughEvent("a story at the end of the visit");
            noteRanks();
            if (rank >= target || bot.SceneName() == "GameClearScene") break;
            // Upgrades once the guide is over (the menu tab shows then).
            if (bot.ok() && bot.gameMinutes() >= _nextUpgrade && bot.Look().Named("MenuTab", 3) &&
                bot.Look().Named("StoreAdviser")) {
                if (!BuyTableUpgrades(bot)) break;
                // Interiors with what the tables leave, once there are six of them.
                if (Save::Store().GetTableLevel().IntValue() >= 6 && rank >= 3 && !BuyInteriors(bot, 5000)) break;
                _nextUpgrade = bot.gameMinutes() + 3;
            }
            // Collecting when the stock is out, then the town with what it brought; the town on
            // its own every few minutes.
            bool away = false;
            if (!stocked && bot.ok()) {
                if (!Switch(bot, "CollectingTab", "CollectingScene")) break;
                if (!OneQuest(bot)) break;
                away = true;
            }
            if (bot.ok() && (away || bot.gameMinutes() >= _nextTown) && bot.Look().Named("MakingTab", 3)) {
                if (!Switch(bot, "MakingTab", "TownScene")) break;
                if (!KeepShopsCrafting(bot)) break;
                away = true;
                _nextTown = bot.gameMinutes() + 5;
                _townSeen = true;
                _backFromTown = true;
            }
            if (away && !Switch(bot, "StoreTab", "StoreScene")) break;
        }
        noteRanks();
    }

    int awayHours() const { return _awayHours; }

    // A new game starts over: no town visit yet, the clocks of the errands from now.
    void StartOver() {
        _townSeen = false;
        _nextTown = _nextLetter = _nextUpgrade = 0;
        _nextBreak = _bot.gameMinutes() + SessionMinutes;
        _backFromTown = false;
    }

private:
    PlayerBot& _bot;
    static constexpr double SessionMinutes = 40;
    static constexpr int AwayHours = 8;
    double _nextTown = 0, _nextLetter = 0, _nextUpgrade = 0, _nextBreak = SessionMinutes;
    int _awayHours = 0;
    bool _townSeen = false, _feverShot = false, _backFromTown = false;
    std::string _lastWish;
};

void PrintBalance(const double reached[8], double from, int upTo) {
    std::printf("\nrank | reached (min) | intended (min) | ratio\n");
    for (int r = 2; r <= upTo; ++r) {
        if (reached[r] > 0)
            std::printf("%4d | %13.1f | %14.0f | %5.2f\n", r, reached[r] - from, IntendedMinutes[r],
                        (reached[r] - from) / IntendedMinutes[r]);
        else
            std::printf("%4d | %13s | %14.0f |\n", r, "not reached", IntendedMinutes[r]);
    }
}

// The achievements still open, with how far each has come ("Quest Fiend 54/300").
std::vector<std::string> OpenAchievements() {
    using Korvane::Scripts::Scenes::Common::AchievementProgressChecker;
    std::vector<std::string> open;
    for (const auto& a : Korvane::Scripts::MasterData::MD::Achievement().GetAllData()) {
        if (a.Secret() || Save::Achievements().IsCleared(a.Id())) continue;
        open.push_back(a.Title() + " " + std::to_string(AchievementProgressChecker::GetProgressValue(a)) + "/" +
                       std::to_string(a.RequiredValue()));
    }
    return open;
}

// The main menu's New Game+ button, when it takes a press.
const Target* NewGamePlusButton(const ScreenView& v) { return v.Named("NewGamePlusButton", 1); }

// From the first launch to the ending, then New Game+ to its first rank-up, with a timeline and
// the balance table. Run by `./marquet.sh playthrough`; too long for the test command.
TEST(LongRun, DISABLED_FromTheFirstLaunchToTheEndingAndNewGamePlus) {
    const auto wallStart = std::chrono::steady_clock::now();
    PlayerBot bot;
    ASSERT_TRUE(FirstLaunch(bot, "Mia", true)) << bot.failure();
    double reached[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    PrintTimelineHeader();
    PrintTimelineRow("first launch", bot.gameMinutes());
    Shot(bot, "store-rank1");
    const double budgetMinutes = 400;  // twice the intended curve, and more
    Playing playing(bot);
    playing.UntilRank(7, budgetMinutes, "rank", "store", reached);
    const int rank = Save::Store().GetRank().IntValue();
    // The ending: its picture, then back to the store.
    bool ending = false;
    if (bot.ok() && rank == 7) {
        bot.BeginStep("the ending");
        if (bot.WaitFor("the ending picture", [&] {
                if (bot.EventShown()) bot.PlayThroughEvent("the ending's story");
                return bot.SceneShown("GameClearScene");
            }, 60 * 600)) {
            bot.Step(180);
            ending = true;
            PrintTimelineRow("ending", bot.gameMinutes());
            Shot(bot, "ending");
            Switch(bot, "ReturnButton", "StoreScene");
        }
    }
    PrintBalance(reached, 0, 7);
    EXPECT_TRUE(bot.ok()) << bot.failure();
    EXPECT_TRUE(ending) << "the ending picture was not reached within " << budgetMinutes << " game minutes";
    // Each rank within a factor of two of the intended curve.
    for (int r = 2; r <= rank; ++r) {
        EXPECT_LE(reached[r], 2 * IntendedMinutes[r]) << "rank " << r;
        EXPECT_GE(reached[r], IntendedMinutes[r] / 2) << "rank " << r;
    }

    // New Game+ opens once every non-secret achievement is cleared; the menu shows it locked
    // while any is open.
    bool newGamePlus = false;
    double plusReached[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    double plusStart = 0;
    if (bot.ok() && ending) {
        const std::vector<std::string> open = OpenAchievements();
        std::printf("\nachievements open at the ending: %zu\n", open.size());
        for (const auto& a : open) std::printf("  %s\n", a.c_str());
        ASSERT_TRUE(Switch(bot, "MenuTab", "MenuScene")) << bot.failure();
        bot.Step(30);
        if (!open.empty()) {
            EXPECT_EQ(NewGamePlusButton(bot.Look()), nullptr) << "New Game+ takes a press with achievements open";
            // The rest of the achievements take far more play than this run's budget (every
            // item's bonus and upgrade, hundreds of quests, every letter): the run goes on as a
            // player who has earned them, the save carrying them when the app opens again.
            bot.BeginStep("every achievement earned");
            bot.Relaunch(engine::TimeSpan::FromHours(1), false, [] {
                Save::DoLoad();
                for (const auto& a : Korvane::Scripts::MasterData::MD::Achievement().GetAllData())
                    if (!a.Secret()) Save::Achievements().SetCleared(a.Id(), true);
                Save::DoSave(true);
            });
            ASSERT_TRUE(bot.WaitFor("the store again", [&] { return bot.SceneShown("StoreScene"); }, 1200)) << bot.failure();
            ASSERT_TRUE(Switch(bot, "MenuTab", "MenuScene")) << bot.failure();
            bot.Step(30);
        }
        const std::string name = Save::Player().GetName();
        const int sales = Save::Store().GetTotalSales().IntValue();
        const int achieved = ReadProgress().achievements;
        int interiors = 0;
        for (const auto& piece : Korvane::Scripts::MasterData::MD::Interior().GetAllData())
            interiors += Save::StoreInteriors().GetBoughtFlag(piece.Id()) ? 1 : 0;

        bot.BeginStep("New Game+");
        ASSERT_TRUE(bot.TapUntil("the New Game+ window", [](const ScreenView& v) { return NewGamePlusButton(v); },
                                 [&] { return bot.Look().Named("NewGameButton") != nullptr; }, 600, 20))
            << bot.failure();
        Shot(bot, "newgameplus-window");
        ASSERT_TRUE(bot.TapUntil("the confirmation", [](const ScreenView& v) { return v.Named("NewGameButton"); },
                                 [&] { return bot.Look().Named("ActionButton") != nullptr; }, 600, 20))
            << bot.failure();
        bot.Step(30);
        ASSERT_TRUE(bot.TapUntil("the new game", [](const ScreenView& v) { return v.Named("ActionButton"); },
                                 [&] { return bot.SceneShown("StoreScene"); }, 1200, 20))
            << bot.failure();
        plusStart = bot.gameMinutes();
        // The opening story again; no tutorial this time.
        bot.BeginStep("New Game+ opening");
        ASSERT_TRUE(bot.WaitFor("the opening story", [&] { return bot.EventShown(); }, 1200)) << bot.failure();
        ASSERT_TRUE(bot.PlayThroughEvent("the opening story")) << bot.failure();
        ASSERT_TRUE(bot.WaitFor("the store's tabs", [&] {
            if (const Target* ask = bot.Look().Named("ActionButton")) bot.Tap(*ask);  // a question on the way
            return bot.Look().Named("MenuTab", 3) != nullptr && !bot.EventShown();
        }, 1200)) << bot.failure();
        PrintTimelineRow("New Game+", bot.gameMinutes());

        // What a new playthrough keeps, and what starts over.
        EXPECT_EQ(Save::Log().GetGameplayCount(), 2);
        EXPECT_EQ(Save::Player().GetName(), name);
        EXPECT_EQ(Save::Store().GetRank().IntValue(), 1);
        EXPECT_EQ(Save::Store().GetTotalSales().IntValue(), 0);
        EXPECT_EQ(Save::Log().GetTotalSalesOverGame(), sales);
        EXPECT_GE(ReadProgress().achievements, achieved);
        int keptInteriors = 0;
        for (const auto& piece : Korvane::Scripts::MasterData::MD::Interior().GetAllData())
            keptInteriors += Save::StoreInteriors().GetBoughtFlag(piece.Id()) ? 1 : 0;
        EXPECT_EQ(keptInteriors, interiors);
        Shot(bot, "newgameplus-store");

        playing.StartOver();
        playing.UntilRank(2, 60, "New Game+ rank", "newgameplus", plusReached);
        newGamePlus = plusReached[2] > 0;
        if (newGamePlus) PrintBalance(plusReached, plusStart, 2);
        // The achievement of a second game is earned at its first store visit.
        EXPECT_TRUE(Save::Achievements().IsCleared(73)) << "Grand Reopening";
    }

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("game time %.1f min of play and %d h away, in %.1f s of machine time: %.0fx real time in play\n",
                bot.gameMinutes(), playing.awayHours(), wall, bot.gameMinutes() * 60 / wall);
    EXPECT_TRUE(bot.ok()) << bot.failure();
    EXPECT_TRUE(newGamePlus) << "New Game+ did not reach its first rank-up";
    if (newGamePlus) {
        EXPECT_LE(plusReached[2] - plusStart, 2 * IntendedMinutes[2]) << "New Game+ rank 2";
    }
}

} // namespace
