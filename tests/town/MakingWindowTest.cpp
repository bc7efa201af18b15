/*
 * Tests the window in which a shop's running job is watched, sped up, cancelled and collected,
 * along with the time format, the tap cost and the label that shows the time left. A job is
 * started in the save first and the window is opened on it. Taps then spend energy on skips, and a
 * finished job is delivered to the stock after a short delay. The tests read the results from the
 * save and from the messages the fixture collects.
 */
#include "town/making/MakingWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/rules/Energy.h"
#include "data/rules/Random.h"
#include "engine/core/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/CanvasMessageWindow.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/UiKitTemplates.h"
#include "story/TutorialPlayer.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "town/MakingLowEnergyMessage.h"
#include "town/TownFixture.h"
#include "town/TownSaveUtility.h"
#include "town/making/EnergyCostCalculator.h"
#include "town/making/MakingCancelMessage.h"
#include "town/making/MakingCompleteMessage.h"
#include "town/making/MakingTimeFormat.h"
#include "town/making/MakingTimeSkipMessage.h"
#include "town/making/MakingWindowTemplate.h"
#include "town/making/ShopMakingTimeDisplayer.h"
#include "foundation/StringExtensions.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::Scenes::_03_Town::TownSaveUtility;
using Korvane::Scripts::Scenes::_03_Town::Shop::Making::EnergyCostCalculator;
using Korvane::Scripts::Scenes::_03_Town::Shop::Making::MakingTimeFormat;
using Korvane::Scripts::Scenes::Common::Energy;
using Korvane::Scripts::Scenes::Common::Random;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using engine::TimeSpan;

TEST(MakingTimeFormatTest, DaysHoursMinutesAndSecondsWithOnlyTheLeadingNumberUnpadded) {
    // Seconds are cut, not rounded, and negative times show as zero. Minutes are shown even when
    // zero, hours and days just when needed: 93784 is one day, 2 hours, 3 minutes and 4 seconds,
    // hence 1:02:03:04.
    const std::vector<std::pair<double, std::string>> cases = {
        {90000, "1:01:00:00"}, {3600, "1:00:00"}, {59, "0:59"}, {59.9, "0:59"}, {0, "0:00"},
        {-5, "0:00"},          {180, "3:00"},     {3723, "1:02:03"}, {93784, "1:02:03:04"}, {9, "0:09"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(MakingTimeFormat::Format(TimeSpan::FromSeconds(seconds)), text) << seconds << " s";
    }
}

class MakingWindowTest : public town_testing::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        // The two achievements the window checks.
        Write("MasterData/achievement_list.asset",
              "id,no,title_ja,title_en,rank,open_condition,category,sub_category,required_value,description_ja,"
              "description_en\n"
              "31,1,職人,Maker,1,1,MakingCount,0,50,説明,Text\n"
              "30,2,空っぽ,Empty,1,2,EnergyZero,0,1,説明,Text\n");
        BuildScreen();
        MakingWindowTemplate::Register();
        // Marked beforehand, so that PlayIfNeeded does not start this tutorial's event.
        TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::Making);
        // A fixed state makes draws from this category the same on each run.
        Random::ResetCategoryState(Random::Category::Common, 7);
        Save::Items().SetStock(9, 50);
        Save::Items().SetStock(2, 50);
        Step();
        // The sign carries the critical mark and the size the seconds. SkippedSeconds takes the
        // sign off again.
        subscriptions.push_back(MessageSystem::Receive<MakingTimeSkipMessage>().Subscribe(
            [this](const MakingTimeSkipMessage& m) { skips.push_back(m.IsCritical ? -m.SkipTime : m.SkipTime); }));
        subscriptions.push_back(MessageSystem::Receive<MakingLowEnergyMessage>().Subscribe(
            [this](const MakingLowEnergyMessage&) { ++lowEnergy; }));
        subscriptions.push_back(MessageSystem::Receive<MakingCompleteMessage>().Subscribe(
            [this](const MakingCompleteMessage& m) { completed.push_back(m.Amount); }));
    }
    void TearDown() override {
        // The handlers write into this fixture, so they are released before the base tears down.
        for (auto& s : subscriptions) s.Dispose();
        TownFixture::TearDown();
    }

    // Starts `amount` tarts at shop 1 and opens the window on them.
    MakingWindow* OpenOn(int amount, TimeSpan progressed = TimeSpan::Zero()) {
        // The job is started and moved on before the window opens, so Open sees it in that state.
        // A tart takes 60 seconds: three need 180, and a progress of 500 therefore gives a job
        // that is complete at opening.
        TownSaveUtility::OnStartMaking(Recipe(12), amount);
        Save::ShopMaking().ProgressMaking(1, progressed);
        MakingWindow* window = MakingWindow::Create(canvas->transform());
        window->Open(Shop(1));
        Step(12);
        return window;
    }
    // A press on the window's touch area, away from its buttons.
    void TapWindow(MakingWindow* window) {
        engine::Vector2 at = ScreenOf(window->tapScreen());
        at.y += 40;
        TapAt(at);
    }
    void TapButton(const engine::Component* c) { TapAt(ScreenOf(c)); }
    static TimeSpan Left() { return Save::ShopMaking().GetWaitTime(1); }
    static int EnergyLeft() { return Save::PlayerEnergy().Get().IntValue(); }
    int SkippedSeconds() const {
        int sum = 0;
        for (int s : skips) sum += s < 0 ? -s : s;
        return sum;
    }

    std::vector<engine::Disposable> subscriptions;
    std::vector<int> skips;  // negative for a critical step
    int lowEnergy = 0;
    std::vector<int> completed;
};

TEST_F(MakingWindowTest, TheStreakCostGrowsEveryThirdTapAndAOneSecondGapResetsIt) {
    struct Case {
        double gapBefore;
        int cost;
    };
    // Taps 1 to 3 cost 1, taps 4 to 6 cost 2 and so on up to 5, where the cost stays: tap 16 would
    // otherwise cost 6. The gap counts from the tap before, so 0.9 seconds keeps the streak while
    // exactly 1.0 starts it again at 1.
    const std::vector<Case> taps = {
        {0, 1}, {0.9, 1}, {0.9, 1}, {0.9, 2}, {0.9, 2}, {0.9, 2}, {0.9, 3}, {0.5, 3}, {0.5, 3},
        {0.5, 4}, {0.5, 4}, {0.5, 4}, {0.5, 5}, {0.5, 5}, {0.5, 5}, {0.5, 5}, {1.0, 1}, {0.2, 1}, {2.5, 1},
    };
    EnergyCostCalculator calculator;
    int n = 0;
    for (const auto& tap : taps) {
        // The calculator goes by the clock, so the gaps need no frames.
        clock().Advance(TimeSpan::FromSeconds(tap.gapBefore));
        EXPECT_EQ(calculator.GetCostOnTap(), tap.cost) << "tap " << ++n;
    }
}

TEST_F(MakingWindowTest, AJobCompleteAtOpeningIsDeliveredWithoutATapAndOkSavesAndCloses) {
    Save::DoLoad();
    TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::TutorialFinish);
    const auto bundle = engine::DataFolder::Path() / "bundle.dat";
    // Removed first, so that the file found at the end must have been written by this completion.
    std::filesystem::remove(bundle);
    MakingWindow* window = OpenOn(3, TimeSpan::FromSeconds(500));
    // The reference turns false once the window is destroyed, when the plain pointer may no longer
    // be used.
    engine::Ref<MakingWindow> ref(window);
    EXPECT_EQ(Save::Items().GetStock(5), 0) << "not before half a second";
    EXPECT_FALSE(window->closeButton()->gameObject()->activeSelf());
    EXPECT_FALSE(window->cancelButton()->gameObject()->activeSelf());
    Step(30);
    EXPECT_EQ(Save::Items().GetStock(5), 3);
    EXPECT_EQ(Save::Shops().GetMakeCount(1), 3);
    EXPECT_FALSE(Save::ShopMaking().IsMaking(1));
    EXPECT_EQ(completed, std::vector<int>{3});
    Step(60);
    EXPECT_TRUE(window->resultNode()->activeSelf());
    EXPECT_FALSE(window->makingNode()->activeSelf());
    ASSERT_TRUE(window->okButton()->gameObject()->activeSelf());
    TapWindow(window);
    EXPECT_TRUE(ref) << "the touch area no longer takes taps";
    // The place is worked out once, before the first tap. The second tap then needs nothing from a
    // button that may be gone, and shows that a double tap does not deliver twice.
    const engine::Vector2 ok = ScreenOf(window->okButton());
    TapAt(ok);
    TapAt(ok);
    Step(5);
    EXPECT_FALSE(ref) << "OK closed the window";
    EXPECT_TRUE(std::filesystem::exists(bundle)) << "the completion forces a save";
    EXPECT_EQ(Save::Items().GetStock(5), 3) << "delivered once";
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_TRUE(rt->errors().empty());
}

// A job's result and a tap with no energy award what they now meet: fifty items made (47 before,
// 3 now), and running on empty.
TEST_F(MakingWindowTest, AResultAndAnEmptyTapAwardTheirAchievements) {
    TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::TutorialFinish);
    ASSERT_NE(Korvane::Marquet::AchievementClearNotifier::Build(), nullptr);
    constexpr int CraftingBeginner = 31, RunningOnEmpty = 30;
    // The 47 belong to shop 2 and the three new tarts to shop 1, so the 50 are reached just by
    // adding up the shops.
    Save::Shops().SetMakeCount(2, 47);
    MakingWindow* window = OpenOn(3, TimeSpan::FromSeconds(500));
    Step(30);
    EXPECT_FALSE(Save::Achievements().IsCleared(CraftingBeginner)) << "not before the result shows";
    Step(60);
    ASSERT_TRUE(window->okButton()->gameObject()->activeSelf());
    EXPECT_TRUE(Save::Achievements().IsCleared(CraftingBeginner));
    TapAt(ScreenOf(window->okButton()));
    Step(10);

    Save::PlayerEnergy().Subtract(Energy(9999));
    window = OpenOn(100);
    EXPECT_FALSE(Save::Achievements().IsCleared(RunningOnEmpty));
    TapWindow(window);
    EXPECT_EQ(lowEnergy, 1);
    Step(60 * 3);  // after the first one's banner
    EXPECT_TRUE(Save::Achievements().IsCleared(RunningOnEmpty));
    EXPECT_TRUE(rt->errors().empty());
}

TEST_F(MakingWindowTest, ATapBuysItsStepsATenthOfASecondApartUntilTheEnergyRunsOut) {
    // Taking far more than there is leaves zero, not a debt. The nine added next are exactly what
    // six taps cost, 1+1+1+2+2+2, at one energy and one skip message a step.
    Save::PlayerEnergy().Subtract(Energy(9999));
    Save::PlayerEnergy().Add(Energy(9));
    MakingWindow* window = OpenOn(100);  // 6000 s
    ASSERT_TRUE(window->tapToSkipLabel()->activeSelf());
    // Six taps 0.1 s apart cost 1, 1, 1, 2, 2, 2.
    for (int i = 0; i < 6; ++i) TapWindow(window);
    Step(30);
    EXPECT_EQ(EnergyLeft(), 0);
    EXPECT_EQ(skips.size(), 9u) << "the last tap's second step found no energy left";
    // Worked out from the skips that were reported, so the check holds whatever each step was
    // worth.
    EXPECT_EQ(Left(), TimeSpan::FromSeconds(6000 - SkippedSeconds()));
    EXPECT_FALSE(window->tapToSkipLabel()->activeSelf());
    EXPECT_TRUE(Save::Shops().GetFirstTimeSkipped(1));

    // With no energy left a tap sends the low energy message and skips nothing.
    TapWindow(window);
    EXPECT_EQ(lowEnergy, 1);
    EXPECT_EQ(skips.size(), 9u);
}

TEST_F(MakingWindowTest, ASkipNeverTakesTheJobBelowZeroAndStepsAfterZeroCostNothing) {
    Save::PlayerEnergy().Add(Energy(100));
    const int before = EnergyLeft();
    // One tart takes 60 seconds and 52 are done. The five taps ask for seven steps, but the first
    // one covers the 8 seconds left and the other six are free.
    MakingWindow* window = OpenOn(1, TimeSpan::FromSeconds(52));  // 8 s left, under one step
    for (int i = 0; i < 5; ++i) TapWindow(window);  // costs 1, 1, 1, 2, 2
    Step(10);
    EXPECT_EQ(skips.size(), 1u) << "one step brought 8 s to zero";
    EXPECT_EQ(EnergyLeft(), before - 1);
    // Reaching zero does not deliver at once. The tart arrives after the same kind of delay as for
    // a job that was complete at opening.
    EXPECT_EQ(Save::Items().GetStock(5), 0);
    Step(40);
    EXPECT_EQ(Save::Items().GetStock(5), 1);
}

TEST_F(MakingWindowTest, WhileTheCountdownIsHeldATapSpendsNothing) {
    Save::PlayerEnergy().Add(Energy(100));
    const int before = EnergyLeft();
    MakingWindow* window = OpenOn(10);
    // The hold is kept in the save and not in the window, which is why the test lifts it again
    // itself at the end.
    Save::ShopMaking().PauseMakingProgress();
    TapWindow(window);
    Step(10);
    EXPECT_EQ(EnergyLeft(), before);
    EXPECT_TRUE(skips.empty());
    EXPECT_EQ(Left(), TimeSpan::FromSeconds(600));
    Save::ShopMaking().ResumeMakingProgress();
}

TEST_F(MakingWindowTest, CancellingGivesTheMaterialsBackButNotTheEnergy) {
    Save::PlayerEnergy().Add(Energy(100));
    const int before = EnergyLeft();
    MakingWindow* window = OpenOn(5);
    engine::Ref<MakingWindow> ref(window);
    // Five tarts took ten of item 9, two for each. The cancel has to bring back all ten.
    EXPECT_EQ(Save::Items().GetStock(9), 40);
    TapWindow(window);
    Step(5);
    TapButton(window->cancelButton());
    Step(12);
    auto* dialog = canvas->GetComponentInChildren<Korvane::Scripts::UI::CanvasMessageWindow>();
    ASSERT_NE(dialog, nullptr);
    // Read after the dialog is up, so the tap's own skips are already in it and the steps that
    // follow must not change it.
    const TimeSpan held = Left();
    Step(120);
    EXPECT_EQ(Left(), held) << "the dialog holds the countdown";
    Korvane::Scripts::UI::CustomButton* action = nullptr;
    // The dialog has several buttons, so the confirming one is picked by the name of its object.
    for (auto* b : dialog->gameObject()->GetComponentsInChildren<Korvane::Scripts::UI::CustomButton>()) {
        if (b->gameObject()->name() == "ActionButton") action = b;
    }
    ASSERT_NE(action, nullptr);
    TapButton(action);
    Step(12);
    EXPECT_FALSE(ref) << "the window closed";
    EXPECT_FALSE(Save::ShopMaking().IsMaking(1));
    EXPECT_EQ(Save::Items().GetStock(9), 50);
    EXPECT_EQ(Save::Items().GetStock(2), 50);
    EXPECT_LT(EnergyLeft(), before);
    EXPECT_FALSE(Save::ShopMaking().IsMakingProgressPaused());
}

// The dialog's hold has to end with the window. If it stayed in the save, the job would stand
// still with no dialog left to release it. Destroying the window does not cancel the job.
TEST_F(MakingWindowTest, DestroyingTheWindowWithTheCancelDialogOpenReleasesTheCountdown) {
    MakingWindow* window = OpenOn(5);
    TapButton(window->cancelButton());
    Step(12);
    ASSERT_TRUE(Save::ShopMaking().IsMakingProgressPaused());
    engine::Destroy(window->gameObject());
    Step(2);
    EXPECT_FALSE(Save::ShopMaking().IsMakingProgressPaused());
    EXPECT_TRUE(Save::ShopMaking().IsMaking(1));
}

TEST_F(MakingWindowTest, DestroyedBeforeTheDeliveryTheJobStaysCompleteForTheNextOpening) {
    MakingWindow* window = OpenOn(2, TimeSpan::FromSeconds(999));
    // With the 12 steps in OpenOn this makes 22, before the delivery is due. The 60 steps after
    // the destruction show that no delivery is still on its way, and the next window hands over
    // the two tarts.
    Step(10);
    engine::Destroy(window->gameObject());
    Step(60);
    EXPECT_TRUE(Save::ShopMaking().IsCompleted(1));
    EXPECT_EQ(Save::Items().GetStock(5), 0);
    MakingWindow* again = MakingWindow::Create(canvas->transform());
    again->Open(Shop(1));
    Step(60);
    EXPECT_EQ(Save::Items().GetStock(5), 2);
}

} // namespace

namespace {

// Takes over the setup and helpers of the window tests but not the tests themselves.
class ShopMakingTimeDisplayerTest : public MakingWindowTest {};

TEST_F(ShopMakingTimeDisplayerTest, TheLabelFollowsTheJobAndTellsWhenItIsDone) {
    auto* go = engine::GameObject::Create("Time", canvas->transform());
    auto* label = go->AddComponent<engine::Label>();
    auto* displayer = go->AddComponent<ShopMakingTimeDisplayer>();
    displayer->SetTimeLabel(label);
    TownSaveUtility::OnStartMaking(Recipe(12), 2);
    displayer->Setup(1);
    EXPECT_EQ(label->text(), "2:00");
    displayer->StartPulse();
    Step(6);
    // Leaves 60.5 of the 120 seconds, shown as 1:00. The label changes within the call, with no
    // step in between.
    Save::ShopMaking().ProgressMaking(1, TimeSpan::FromSeconds(59.5));
    EXPECT_EQ(label->text(), "1:00") << "fractions are dropped";
    EXPECT_EQ(go->transform()->localScale().x, 1) << "a new time stops the pulse";
    Save::ShopMaking().ProgressMaking(1, TimeSpan::FromSeconds(100));
    EXPECT_EQ(label->text(), Korvane::StringExtensions::Localized("ShopMakingTimeDisplayer/Complete"));
    TownSaveUtility::OnStartMaking(Recipe(11), 1);
    // Binds the same label to shop 2, where recipe 11 is made, and shows that shop's time at once.
    displayer->Setup(2);
    EXPECT_EQ(label->text(), "0:10");
    TownSaveUtility::OnCompleteMaking(1);
    // A new job at shop 1 would put 0:30 on the label if the first binding were still alive.
    Save::ShopMaking().StartMaking(1, 5, 1, TimeSpan::FromSeconds(30));
    EXPECT_EQ(label->text(), "0:10") << "bound to shop 2 only now";
}

} // namespace
