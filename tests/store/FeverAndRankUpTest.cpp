/*
 * Drives the store's fever and rank-up controls through StoreSceneManager and checks what they
 * show, what they write to the save and which messages they send. Build makes the store from bare
 * objects on top of what the save record holds by then, and later changes to the record reach the
 * displays. Steps that play a story need frames and taps, so DriveUntil works through the event
 * screen until a condition on the save holds. Subscriptions made in SetUp write the messages into
 * one log, so that their order can be checked as well as their presence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeSpan.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingStoreReview.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/MessageSystem.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/UiKitTemplates.h"
#include "store/FeverButton.h"
#include "store/FeverEndMessage.h"
#include "store/FeverTimer.h"
#include "store/NextRankDisplayer.h"
#include "store/OnPauseMessage.h"
#include "store/OnResumeMessage.h"
#include "store/RankUpButton.h"
#include "store/StoreFixture.h"
#include "store/StoreSaveUtility.h"
#include "store/StoreSceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/UiKitTemplates.h"
#include "story/EventDriver.h"
#include "story/EventStartMessage.h"
#include "story/StoryTemplates.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using namespace Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using Korvane::Scripts::UI::CustomButton;
using engine::TimeSpan;

// The fever and rank-up controls as the store lays them out, under a store manager; the talk
// events it starts, and the pause and resume messages, are written down in order.
class FeverAndRankUpTest : public store_testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        BuildEventScreen();
        // The subscriptions are tied to this object, so they last as long as it does and need no
        // handling in the tests.
        sink = engine::GameObject::Create("Sink");
        MessageSystem::Receive<EventStartMessage>()
            .Subscribe([this](const auto& m) { log.push_back(m.EventId); })
            .AddTo(sink);
        MessageSystem::Receive<OnPauseMessage>().Subscribe([this](const auto&) { log.push_back("pause"); }).AddTo(sink);
        MessageSystem::Receive<OnResumeMessage>().Subscribe([this](const auto&) { log.push_back("resume"); }).AddTo(sink);
        MessageSystem::Receive<FeverEndMessage>().Subscribe([this](const auto&) { log.push_back("fever end"); }).AddTo(sink);
    }

    // Stories play on a real event screen, driven like a player by DriveUntil.
    void BuildEventScreen() {
        Korvane::Scripts::UI::UiKitTemplates::Register();
        Korvane::Scripts::Scenes::Common::Event::StoryTemplates::Register();
        engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
        cameraGo->SetTag(engine::Camera::MainCameraTag);
        cameraGo->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraGo->AddComponent<engine::Camera>();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        Korvane::Scripts::Scenes::Common::Audio::MarquetAudioManager::Create();
        Korvane::Scripts::Scenes::Common::Event::StoryTemplates::CreateEventScreen(canvas->transform());
        Step();
    }
    // Press and release fall in separate frames, so that the event system sees the pointer down
    // before it goes up and can make a click of it.
    void TapAt(engine::Vector2 at) {
        engine::EventSystem::Current().InjectPointer(at, true);
        Step();
        engine::EventSystem::Current().InjectPointer(at, false);
        Step();
    }
    // Plays the story one action at a time; when DriveEventOnce returns false, a plain frame
    // passes instead. It gives up after maxFrames rounds, 36,000 by default, and returns done()
    // once more, so a story that hangs ends as a failed ASSERT_TRUE and not as an endless loop. A
    // round can take more than one frame, since each tap alone steps twice.
    template <class Pred>
    bool DriveUntil(Pred done, int maxFrames = 60 * 600) {
        auto tap = [this](const engine::Component* c) {
            // Layout may have moved the target since the last frame, so positions are brought up
            // to date before one is turned into a tap point.
            engine::Canvas::ForceUpdateCanvases();
            TapAt(engine::Canvas::FindFor(c->gameObject())->rootCanvas()->WorldToScreenPoint(c->transform()->position()));
        };
        for (int i = 0; i < maxFrames && !done(); ++i)
            if (!story_test::DriveEventOnce(tap, [this](int n) { Step(n); })) Step();
        return done();
    }

    engine::Canvas* canvas = nullptr;

    // Builds the store on the save record as it stands, so a test that wants a state present at
    // opening sets it first. The root stays inactive until all SetParts calls are done, so no
    // component becomes active with its parts still unset.
    void Build() {
        auto* root = engine::GameObject::Create("Store");
        root->SetActive(false);
        auto* feverGo = engine::GameObject::Create("Fever", root->transform());
        feverClick = feverGo->AddComponent<CustomButton>();
        charging = engine::GameObject::Create("Charging", feverGo->transform());
        feverLook = engine::GameObject::Create("FeverLook", feverGo->transform());
        startLabel = engine::GameObject::Create("Start", feverGo->transform());
        rateLabel = engine::GameObject::Create("Rate", feverGo->transform())->AddComponent<engine::Label>();
        gauge = engine::GameObject::Create("Gauge", feverGo->transform())->AddComponent<engine::Slider>();
        timeLeft = engine::GameObject::Create("Time", feverGo->transform())->AddComponent<engine::Slider>();
        fever = feverGo->AddComponent<FeverButton>();
        fever->SetParts(feverClick, charging, feverLook, startLabel, rateLabel, gauge, timeLeft, nullptr);
        timer = root->AddComponent<FeverTimer>();

        auto* rankGo = engine::GameObject::Create("RankUp", root->transform());
        rankGo->transform()->SetLocalPosition({100, 0, 0});
        rankClick = rankGo->AddComponent<CustomButton>();
        rankUp = rankGo->AddComponent<RankUpButton>();
        rankUp->SetParts(rankClick, nullptr);
        reward = engine::GameObject::Create("Reward", root->transform());

        manager = root->AddComponent<StoreSceneManager>();
        manager->SetStoreParts(fever, rankUp, nullptr, reward);
        root->SetActive(true);
        Step();
    }

    engine::GameObject* sink = nullptr;
    std::vector<std::string> log;
    CustomButton* feverClick = nullptr;
    engine::GameObject* charging = nullptr;
    engine::GameObject* feverLook = nullptr;
    engine::GameObject* startLabel = nullptr;
    engine::Label* rateLabel = nullptr;
    engine::Slider* gauge = nullptr;
    engine::Slider* timeLeft = nullptr;
    FeverButton* fever = nullptr;
    FeverTimer* timer = nullptr;
    CustomButton* rankClick = nullptr;
    RankUpButton* rankUp = nullptr;
    engine::GameObject* reward = nullptr;
    StoreSceneManager* manager = nullptr;
};

TEST_F(FeverAndRankUpTest, TheGaugeShowsTruncatedPercentAndOpensTheButtonOnlyWhenFull) {
    struct Case {
        int points;
        const char* label;
        float gauge;
        bool enabled;
    };
    // 1000 points are full. The label cuts the percent off, so 5 points (0.5%) read 0% and 999
    // read 99%; rounding would show 100% on a button that is still closed. Points past 1000 stay
    // at 100% and a gauge of 1.
    const Case cases[] = {
        {0, "0%", 0.0f, false},   {5, "0%", 0.005f, false},  {600, "60%", 0.6f, false},
        {999, "99%", 0.999f, false}, {1000, "100%", 1.0f, true}, {1500, "100%", 1.0f, true},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // No Step follows: the label, gauge and button must change within the call that sets the
        // points.
        Save::Store().SetFeverPoint(FeverPoint(c.points));
        EXPECT_EQ(rateLabel->text(), c.label);
        EXPECT_FLOAT_EQ(gauge->value(), c.gauge);
        EXPECT_EQ(feverClick->IsEnabled(), c.enabled);
        EXPECT_EQ(startLabel->activeSelf(), c.enabled);
    }
}

TEST_F(FeverAndRankUpTest, TheFirstFeverPlaysItsStoryWithoutPausingAndLaterOnesStartAtOnce) {
    FinishTutorial();
    Save::Items().SetStock(41, 10);
    // A fever starts only with something to sell, so one table needs units; with every table empty
    // a full gauge is refused.
    PutOnTable(1, 41, 5);
    Save::Store().SetFeverPoint(FeverPoint(1000));
    Build();

    // The start waits for its story, so it runs on over the following frames while DriveUntil
    // taps; Forget leaves it without an awaiting caller.
    manager->StartFeverIfCan({}).Forget();
    Step();
    ASSERT_TRUE(DriveUntil([] { return StoreSaveUtility::IsFever(); }));
    EXPECT_EQ(log, std::vector<std::string>{"fever_start"});
    EXPECT_TRUE(StoreSaveUtility::IsFever());
    EXPECT_TRUE(feverLook->activeSelf());
    EXPECT_FALSE(charging->activeSelf());
    EXPECT_FALSE(feverClick->IsEnabled());
    EXPECT_TRUE(manager->canShowBackgroundSaleResult());
    EXPECT_TRUE(timer->IsRunning());

    // A reward refilling the gauge mid-fever starts nothing.
    const TimeSpan running = Save::Store().GetFeverTime();
    Save::Store().SetFeverPoint(FeverPoint(1000));
    EXPECT_FALSE(feverClick->IsEnabled());
    manager->StartFeverIfCan({}).Forget();
    EXPECT_EQ(Save::Store().GetFeverTime(), running);
    EXPECT_EQ(Save::Log().GetFeverCount(), 1);

    // Its end turns the button back and reads the points again.
    Save::Store().SetFeverTime(TimeSpan());
    Step();
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_TRUE(charging->activeSelf());
    EXPECT_FALSE(feverLook->activeSelf());
    // The 1000 points set during the fever were kept, so the button opens again without earning
    // more.
    EXPECT_TRUE(feverClick->IsEnabled());

    log.clear();
    manager->StartFeverIfCan({}).Forget();
    EXPECT_TRUE(StoreSaveUtility::IsFever());
    EXPECT_EQ(std::count(log.begin(), log.end(), "fever_start"), 0);
    EXPECT_EQ(Save::Log().GetFeverCount(), 2);
}

TEST_F(FeverAndRankUpTest, AFullGaugeWithEveryTableEmptyStartsNoFever) {
    Korvane::Scripts::UI::UiKitTemplates::Register();
    Save::Store().SetFeverPoint(FeverPoint(1000));
    Build();
    manager->StartFeverIfCan({}).Forget();
    Step(2);
    EXPECT_TRUE(rt->TakeErrors().empty());
    EXPECT_FALSE(StoreSaveUtility::IsFever());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Save::Store().GetFeverPoint().IntValue(), 1000);
    EXPECT_TRUE(feverClick->IsEnabled());
}

TEST_F(FeverAndRankUpTest, AFeverRunningWhenTheStoreOpensGoesOnToItsEnd) {
    // Set before Build, so the button and the timer must pick up the running fever at opening and
    // not from a start call.
    Save::Store().SetFeverTime(TimeSpan::FromSeconds(3));
    Build();
    EXPECT_TRUE(feverLook->activeSelf());
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_FALSE(feverClick->IsEnabled());
    Save::Store().SetFeverTime(TimeSpan::FromSeconds(1.5));
    // The slider shows the time left as a share of a full fever, not of the 3 s this one began
    // with.
    EXPECT_FLOAT_EQ(timeLeft->value(), static_cast<float>(1.5 / StoreSaveUtility::GetFeverTime().TotalSeconds()));
    Save::Store().SetFeverTime(TimeSpan());
    Step(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "fever end"), 1);
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(FeverAndRankUpTest, TheRankUpButtonShowsOnlyWhenBothRequirementsAreMet) {
    struct Case {
        const char* name;
        int rank, popularity, sales;
        bool shown;
    };
    // Rank 2 asks 3 popularity and 400 sales; rank 4 asks 55 and 28000.
    const Case cases[] = {
        {"both reached", 1, 3, 400, true},
        {"popularity short", 1, 2, 400, false},
        {"sales short", 1, 3, 399, false},
        {"well past both", 3, 999, 999999, true},
        {"the top rank has no next", 7, 999999, 999999999, false},
        {"a rank above the top from a file", 12, 999999, 999999999, false},
        {"a rank below 1 from a file reads as 1", 0, 3, 400, true},
    };
    Build();
    // Both limits are inclusive: exactly 3 and 400 are enough, 399 sales are not. At rank 7 and
    // above there is no next rank, so no amount shows the button, and rank 0 is held to the same
    // requirements as rank 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reward starts each case visible, so finding it hidden is the work of
        // UpdateRankUpButton.
        reward->SetActive(true);
        Save::Store().SetRank(StoreRank(c.rank));
        Save::Store().SetPopularity(Popularity(c.popularity));
        Save::Store().SetTotalSales(Money(c.sales));
        manager->UpdateRankUpButton();
        EXPECT_EQ(rankUp->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(reward->activeSelf(), !c.shown);
    }
}

TEST_F(FeverAndRankUpTest, ARankUpPausesTheStorePlaysTheStoryThenSavesTheRankAndAsksForAReviewAtFour) {
    FinishTutorial();
    Save::Store().SetRank(StoreRank(3));
    Save::Store().SetPopularity(Popularity(55));
    Save::Store().SetTotalSales(Money(28000));
    Build();
    manager->UpdateRankUpButton();
    ASSERT_TRUE(rankUp->gameObject()->activeSelf());

    manager->DoRankUp({}).Forget();
    // Waits for any change of the rank instead of for 4, so a wrong rank fails in the check below
    // and not after the full frame limit.
    ASSERT_TRUE(DriveUntil([&] { return Save::Store().GetRank().IntValue() != 3; }));
    // The resume message and the review request may come after the rank is saved, so a few more
    // frames run before they are checked.
    Step(5);
    EXPECT_EQ(Save::Store().GetRank().IntValue(), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "story_4", "resume"}));
    EXPECT_TRUE(manager->canShowBackgroundSaleResult());
    EXPECT_EQ(dynamic_cast<engine::RecordingStoreReview&>(engine::StoreReview()).ReviewFlowCount(), 1);
}

TEST_F(FeverAndRankUpTest, TheLastRankUpSavesRankSevenAndDoesNotResumeTheStore) {
    FinishTutorial();
    Save::Store().SetRank(StoreRank(6));
    Save::Store().SetPopularity(Popularity(300));
    Save::Store().SetTotalSales(Money(450000));
    Build();
    manager->DoRankUp({}).Forget();
    ASSERT_TRUE(DriveUntil([&] { return Save::Store().GetRank().IntValue() == 7; }));
    Step(5);
    EXPECT_EQ(Save::Store().GetRank().IntValue(), 7);
    // The last rank ends after its story: no resume is sent to match the pause, and the background
    // sale result may not be shown.
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "story_7"}));
    EXPECT_FALSE(manager->canShowBackgroundSaleResult());
    manager->UpdateRankUpButton();
    EXPECT_FALSE(rankUp->gameObject()->activeSelf());
    rt->TakeErrors();
}

TEST_F(FeverAndRankUpTest, TheRankUpButtonLeavesToTheRightAndComesBackInPlace) {
    Build();
    Save::Store().SetPopularity(Popularity(3));
    Save::Store().SetTotalSales(Money(400));
    manager->UpdateRankUpButton();
    rankUp->Hide();
    // The click goes off at once, before the button has moved out, so a tap during the move can't
    // start a second rank-up.
    EXPECT_FALSE(rankClick->IsEnabled());
    Step(60);
    EXPECT_FALSE(rankUp->gameObject()->activeSelf());
    manager->UpdateRankUpButton();
    EXPECT_TRUE(rankUp->gameObject()->activeSelf());
    EXPECT_TRUE(rankClick->IsEnabled());
    // UpdateRankUpButton must undo the move as well as switch the object on, or the button would
    // come back away from the place Build gave it.
    EXPECT_FLOAT_EQ(rankUp->transform()->localPosition().x, 100.0f);
}

TEST_F(FeverAndRankUpTest, AFeverCountsDownOnTheStoresScaledTime) {
    FinishTutorial();
    Build();
    // The countdown is part of the manager's wiring, made when the scene loader sets it up.
    manager->OnInitialize(std::any());
    Save::Store().SetFeverTime(TimeSpan::FromSeconds(2));
    engine().SetTimeScale(2.0f);
    Step(30, 0.025);  // 0.75 s of wall time, 1.5 s of game time
    // 2 s less 1.5 s of game time. One frame is 0.05 s of game time here, so the margin allows the
    // countdown to be one frame early or late.
    EXPECT_NEAR(Save::Store().GetFeverTime().TotalSeconds(), 0.5, 0.06);
    Step(30, 0.025);
    // The next 1.5 s are more than the 0.5 s left; the time stops at zero and doesn't go negative.
    EXPECT_EQ(Save::Store().GetFeverTime(), TimeSpan());
}

TEST_F(FeverAndRankUpTest, TheNextRankDisplayShowsBothFractionsAndStopsAtTheTop) {
    struct Case {
        const char* name;
        int rank, sales, popularity;
        const char* salesText;
        const char* popularityText;
        // Plain ratios, which may pass 1: 5 of 3 popularity is 1.67. The slider holds at 1, so the
        // checks below cap them with std::min.
        float salesGauge, popularityGauge;
    };
    const Case cases[] = {
        {"popularity met, sales short", 1, 200, 5, "200<size=-4>G</size> / 400<size=-4>G</size>", "5<size=-4>P</size> / 3<size=-4>P</size>", 0.5f, 5.0f / 3.0f},
        {"rank 3 on the way to 4", 3, 14000, 11, "14,000<size=-4>G</size> / 28,000<size=-4>G</size>", "11<size=-4>P</size> / 55<size=-4>P</size>", 0.5f, 0.2f},
        {"the top rank", 7, 500000, 320, "500,000<size=-4>G</size> / -", "320<size=-4>P</size> / -", 1.0f, 1.0f},
        {"a rank above the top from a file", 9, 5, 6, "5<size=-4>G</size> / -", "6<size=-4>P</size> / -", 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save::Store().SetRank(StoreRank(c.rank));
        // Both totals are 0 when the display turns on, so the case's amounts can reach it only
        // through a later change.
        Save::Store().SetTotalSales(Money(0));
        Save::Store().SetPopularity(Popularity(0));
        auto* go = engine::GameObject::Create("Display");
        go->SetActive(false);
        auto label = [go] { return engine::GameObject::Create("L", go->transform())->AddComponent<engine::Label>(); };
        auto slider = [go] { return engine::GameObject::Create("S", go->transform())->AddComponent<engine::Slider>(); };
        engine::Label* rankLabel = label();
        engine::Label* title = label();
        engine::Label* salesLabel = label();
        engine::Label* popularityLabel = label();
        engine::Slider* salesGauge = slider();
        engine::Slider* popularityGauge = slider();
        go->AddComponent<NextRankDisplayer>()->SetParts(rankLabel, title, salesLabel, popularityLabel, salesGauge,
                                                        popularityGauge);
        go->SetActive(true);
        // Later changes reach it through the record's streams, below the top.
        Save::Store().SetTotalSales(Money(c.sales));
        Save::Store().SetPopularity(Popularity(c.popularity));
        // At rank 7 and above the display doesn't follow the record: after the two sets it still
        // reads 0 / -, until UpdateDisplay reads the record again. Below that rank both labels are
        // right before the call.
        const bool listens = c.rank < 7;
        EXPECT_EQ(salesLabel->text(), listens ? c.salesText : "0<size=-4>G</size> / -");
        EXPECT_EQ(popularityLabel->text(), listens ? c.popularityText : "0<size=-4>P</size> / -");
        go->GetComponent<NextRankDisplayer>()->UpdateDisplay();
        EXPECT_EQ(salesLabel->text(), c.salesText);
        EXPECT_EQ(popularityLabel->text(), c.popularityText);
        EXPECT_FLOAT_EQ(salesGauge->value(), std::min(c.salesGauge, 1.0f));
        EXPECT_FLOAT_EQ(popularityGauge->value(), std::min(c.popularityGauge, 1.0f));
        EXPECT_FALSE(title->text().empty());
        EXPECT_NE(rankLabel->text().find(std::to_string(std::min(c.rank, 7))), std::string::npos);
        // Removed before the next case, so that an old display doesn't react to the next case's
        // changes.
        engine::GameObject::Destroy(go);
        Step();
    }
}

} // namespace
