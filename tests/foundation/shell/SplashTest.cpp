#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rules/SaveUtility.h"
#include "data/rules/StoreRank.h"
#include "engine/task/Task.h"
#include "engine/ui/RichText.h"
#include "foundation/splash/SplashSceneManager.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/shell/ShellFixture.h"
#include "services/server/MarquetServerSystem.h"
#include "story/TutorialPlayer.h"

namespace {

using Korvane::Marquet::Server::MarquetServerSystem;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Common::StoreRank;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;
using Korvane::Scripts::Scenes::Main::SaveUtility;
using Korvane::Scripts::Scenes::Splash::SplashSceneManager;
using Korvane::Scripts::UI::MessageWindow;
using Kind = TutorialPlayer::TutorialKind;

engine::Task<bool> AnswerAfter(double seconds, bool answer) {
    co_await engine::Delay(seconds, engine::TimeKind::Scaled);
    co_return answer;
}

engine::Task<bool> Throwing() {
    co_await engine::NextFrame();
    throw std::runtime_error("login refused");
}

class SplashTest : public shell_test::ShellFixture {
protected:
    void ContinuedGame(int rank) {
        Save::Log().SetGameplayCount(1);
        Save::Store().SetRank(StoreRank(rank));
    }
    // Seconds of game time from the start-up process to the first frame the fade shows, and from
    // there until it covers the screen.
    struct Timing {
        double toFade = -1;
        double coverSeconds = -1;
    };
    Timing RunToSwitch() {
        Start();
        EXPECT_TRUE(rt->StepUntil([&] { return Find<SplashSceneManager>() != nullptr; }, 10));
        // The process starts on the frame after the manager entered.
        Step(2);
        Timing t;
        const double start = engine::Time::time();
        if (!rt->StepUntil([&] { return FadeCovers(); }, 1000)) return t;
        t.toFade = engine::Time::time() - start;
        const double shown = engine::Time::time();
        rt->StepUntil([&] {
            auto* image = Korvane::Scripts::Scenes::Main::FadeScreen::Instance()->fadeImage();
            return image->color().a >= 1;
        }, 200);
        t.coverSeconds = engine::Time::time() - shown;
        return t;
    }
};

// The road's end by the save: the target scene, its fade, and whether the opening tutorials
// were marked played on the way.
TEST_F(SplashTest, TheSwitchAtTheEndFollowsTheSave) {
    struct Case {
        int gameplayCount;
        int rank;
        std::string target;
        double fade;
        bool tutorialsDisabled;
    };
    for (const Case& c : std::vector<Case>{{0, 1, "PlayerSelectScene", 0.5, false},
                                           {0, 3, "PlayerSelectScene", 0.5, false},
                                           {1, 1, "StoreScene", 0.2, false},
                                           {1, 2, "StoreScene", 0.2, true},
                                           {2, 7, "StoreScene", 0.2, true},
                                           {1, 0, "StoreScene", 0.2, false},
                                           {1, 99, "StoreScene", 0.2, true}}) {
        SCOPED_TRACE("count " + std::to_string(c.gameplayCount) + ", rank " + std::to_string(c.rank));
        Relaunch();
        Save::Log().SetGameplayCount(c.gameplayCount);
        Save::Store().SetRank(StoreRank(c.rank));
        const Timing t = RunToSwitch();
        // At least one second of splash and the 0.8 s after the loaded effect.
        EXPECT_NEAR(t.toFade, 1.8, 0.05);
        EXPECT_NEAR(t.coverSeconds, c.fade, 0.05);
        ASSERT_TRUE(StepUntilShown(c.target));
        if (c.target == "StoreScene" && !c.tutorialsDisabled) {
            EXPECT_TRUE(TutorialPlayer::IsNotPlayed(Kind::TutorialFinish));
        } else if (c.target == "StoreScene") {
            EXPECT_TRUE(SaveUtility::TutorialFinished());
        } else {
            EXPECT_TRUE(TutorialPlayer::IsNotPlayed(Kind::SelectSellingItem));
        }
        EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
    }
}

// Start-up that takes its time: the splash pads only up to its first second.
TEST_F(SplashTest, TheFirstSecondIsPaddedOnlyWhenStartUpWasQuicker) {
    for (const double loginSeconds : {0.0, 0.3, 2.0}) {
        SCOPED_TRACE(loginSeconds);
        Relaunch();
        ContinuedGame(1);
        MarquetServerSystem::Instance().SetBackend(
            {[loginSeconds](engine::CancellationToken) { return AnswerAfter(loginSeconds, true); }, {}, {}});
        const Timing t = RunToSwitch();
        EXPECT_NEAR(t.toFade, std::max(1.0, loginSeconds) + 0.8, 0.05);
    }
}

// A login that fails reaches the error hook and start-up goes on as offline.
TEST_F(SplashTest, ALoginThatThrowsIsToldAndStartUpGoesOn) {
    ContinuedGame(1);
    MarquetServerSystem::Instance().SetBackend({[](engine::CancellationToken) { return Throwing(); }, {}, {}});
    Start();
    ASSERT_TRUE(StepUntilShown("StoreScene"));
    const auto errors = rt->TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("login refused"), std::string::npos);
    EXPECT_TRUE(MarquetServerSystem::Instance().IsUnusable());
}

struct LockCase {
    std::string name;
    bool answerTransferred;
    bool flagSet;
    bool usable;
    bool locks;
};

class SplashLockTest : public SplashTest, public ::testing::WithParamInterface<LockCase> {};

// The transferred-data check: a backup taken over elsewhere, or the flag kept from before while
// the backend is out of reach, lock the device; a reachable backend that says no clears the flag.
TEST_P(SplashLockTest, TheLockHoldsByTheAnswerAndTheFlag) {
    const LockCase& c = GetParam();
    ContinuedGame(1);
    Save::Log().SetSaveDataTransferred(c.flagSet);
    Save::Log().SetLastUploadedBackupData({"<b>AB12</b>", engine::DateTime(2026, 5, 1, 0, 0, 0),
                                           engine::DateTime(2026, 6, 1, 0, 0, 0)});
    const bool transferred = c.answerTransferred;
    const bool usable = c.usable;
    MarquetServerSystem::Instance().SetBackend({[](engine::CancellationToken) { return AnswerAfter(0, true); },
                                                [transferred] { return AnswerAfter(0, transferred); },
                                                [usable] { return !usable; }});
    Start();
    if (!c.locks) {
        ASSERT_TRUE(StepUntilShown("StoreScene"));
        EXPECT_FALSE(Save::Log().GetSaveDataTransferred());
        return;
    }
    MessageWindow* dialog = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        dialog = Find<MessageWindow>();
        return dialog && dialog->windowController()->IsOpened();
    }, 120));
    EXPECT_TRUE(Save::Log().GetSaveDataTransferred());
    // The pass code is shown as it was stored, its tags as text.
    EXPECT_NE(engine::ParseRichText(dialog->messageLabel()->text(), 32).plainText.find("<b>AB12</b>"), std::string::npos);

    for (int answer = 0; answer < 2; ++answer) {
        Tap(answer == 0 ? dialog->actionButton() : dialog->cancelButton());
        // Gone, and back 3 s after the answer; the scene stays.
        ASSERT_TRUE(rt->StepUntil([&] { return Find<MessageWindow>() == nullptr; }, 30));
        const double answered = engine::Time::time();
        ASSERT_TRUE(rt->StepUntil([&] {
            dialog = Find<MessageWindow>();
            return dialog && dialog->windowController()->IsOpened();
        }, 400));
        EXPECT_NEAR(engine::Time::time() - answered, 3.0, 0.2);
        EXPECT_EQ(CurrentScene(), "SplashScene");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SplashLockTest,
                         ::testing::Values(LockCase{"TakenOver", true, false, true, true},
                                           LockCase{"FlagSetAndUnusable", false, true, false, true},
                                           LockCase{"FlagSetAndUsableClears", false, true, true, false},
                                           LockCase{"NeitherGoesOn", false, false, false, false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
