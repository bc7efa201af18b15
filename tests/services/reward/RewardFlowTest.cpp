/*
 * Runs the reward offers from the question to the payout, with a callback in place of the
 * confirmation window. An offer waits on the task behind `answer`; once a test sets the result,
 * the grant, the payment and the success message follow within that same call, and the offer
 * completes only after OK is pressed. `asked` collects the categories put to the player, while
 * flags, points and cool times are read back from Save. The question must have been asked before a
 * test answers it, because asking replaces `answer`.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/MessageSystem.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/UiKitTemplates.h"
#include "harness/EngineFixture.h"
#include "services/reward/QuestRewardGetMessage.h"
#include "services/reward/RewardAdProcessor.h"
#include "services/reward/RewardButton.h"
#include "services/reward/RewardEnergy.h"
#include "services/reward/RewardEnergyGetMessage.h"

namespace {

using engine::TimeSpan;
using Korvane::Marquet::Reward::RewardAdProcessor;
using Korvane::Marquet::Reward::RewardButton;
using Korvane::Marquet::Reward::RewardEnergy;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Main::MessageSystem;
using Korvane::Scripts::UI::MessageWindow;
using Category = RewardAdProcessor::Category;
namespace Common = Korvane::Scripts::Scenes::Common;
namespace Messages = Korvane::Scripts::Scenes::Collecting::Messages;

// Every offer allowed at rank 2; the confirmation answers what the test sets, when it sets it.
class RewardFlowTest : public engine::testing::EngineFixture {
protected:
    // The starting state lets each scene make an offer: the bonus customer is still 3 minutes
    // away, the fever gauge holds 100 of 1000, and energy is down to 10 with a shop being made.
    // Tests change single values from here to steer which offer comes up.
    void SetUp() override {
        EngineFixture::SetUp();
        Korvane::Scripts::UI::UiKitTemplates::Register();
        engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
        cameraGo->SetTag(engine::Camera::MainCameraTag);
        cameraGo->transform()->SetPosition({0, 0, -10});
        cameraGo->AddComponent<engine::Camera>();
        // Success() searches beneath this object, because the message window appears under the
        // main camera.
        root = cameraGo;
        Save::DoLoad();
        Save::Store().SetRank(Common::StoreRank(2));
        Save::Store().SetBonusCustomerCoolTime(TimeSpan::FromMinutes(3));
        Save::Store().SetFeverPoint(Common::FeverPoint(100));
        Save::PlayerEnergy().Set(Common::Energy(10));
        Save::ShopMaking().StartMaking(MD::Shop().GetAllData().front().Id(), 1, 1, TimeSpan::FromMinutes(5));
        asked.clear();
        RewardAdProcessor::SetConfirmWindow([this](Category category, engine::Transform*, engine::CancellationToken) {
            asked.push_back(category);
            // A completion source can be completed only once, so each question gets a new one.
            answer = engine::TaskCompletionSource<bool>();
            return answer.Task();
        });
    }
    void TearDown() override {
        // The callback captures this fixture and is held statically, so it has to be cleared
        // before the fixture goes away.
        RewardAdProcessor::SetConfirmWindow({});
        EngineFixture::TearDown();
    }

    // The component sits on the holder and the visible button is its child, so hiding the button
    // leaves the component active. Scene and parts are set before the holder is activated, which
    // is when the component first wakes. The local x of 100 is the resting place that the sliding
    // checks measure from.
    RewardButton* MakeButton(RewardButton::Scene scene) {
        // Laid out before it wakes, as a template is.
        engine::GameObject* holder = engine::GameObject::Create("RewardHolder");
        holder->SetActive(false);
        engine::GameObject* go = engine::GameObject::Create("Button", holder->transform());
        go->transform()->SetLocalPosition({100, 50, 0});
        auto* button = go->AddComponent<Korvane::Scripts::UI::CustomButton>();
        auto* reward = holder->AddComponent<RewardButton>();
        reward->SetScene(scene);
        reward->SetParts(button, nullptr);
        holder->SetActive(true);
        return reward;
    }
    MessageWindow* Success() { return root->GetComponentInChildren<MessageWindow>(); }
    // Presses OK through the event system as a real pointer would, with down and up in separate
    // frames so that they make a click. The frames before it let the window open, and those after
    // it let it close and the waiting offer resume. The ASSERT leaves only this helper, so a
    // caller carries on after a failure.
    void PressOk() {
        MessageWindow* window = Success();
        ASSERT_NE(window, nullptr);
        Step(10);  // opened
        engine::Canvas::ForceUpdateCanvases();
        engine::Canvas* on = engine::Canvas::FindFor(window->okButton()->gameObject());
        // The pointer works in screen coordinates, so the button's world position is converted
        // through its root canvas.
        const engine::Vector2 at = on->rootCanvas()->WorldToScreenPoint(window->okButton()->transform()->position());
        engine::EventSystem::Current().InjectPointer(at, true);
        Step();
        engine::EventSystem::Current().InjectPointer(at, false);
        Step(10);
    }

    engine::GameObject* root = nullptr;
    std::vector<Category> asked;
    engine::TaskCompletionSource<bool> answer;
};

// Takes one save through a decline, an acceptance and a call with no offer left, so each part
// relies on what the one before it recorded or left untouched.
TEST_F(RewardFlowTest, TheStoreOffersItsFirstCategoryAndADeclineRecordsNothing) {
    auto first = RewardAdProcessor::ProcessStore(nullptr, {});
    EXPECT_EQ(asked, std::vector<Category>{Category::BonusCustomer});
    answer.TrySetResult(false);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.GetResult(), std::pair(Category::BonusCustomer, false)) << "the fever offer is not tried after a decline";
    EXPECT_FALSE(Save::RewardBonuses().IsEnabled(Category::BonusCustomer));
    EXPECT_TRUE(Save::RewardBonuses().IsNew(Category::BonusCustomer));
    EXPECT_EQ(Save::RewardBonuses().GetAnyLastEnabledTime(), engine::DateTime::MinValue());

    // The same offer again at once; accepted, it is recorded and paid before the message is done.
    std::vector<Category> paid;
    auto second = RewardAdProcessor::ProcessStore(nullptr, {}, [&](Category c) { paid.push_back(c); });
    EXPECT_EQ(asked, (std::vector<Category>{Category::BonusCustomer, Category::BonusCustomer}));
    answer.TrySetResult(true);
    EXPECT_FALSE(second.IsCompleted()) << "the success message waits for OK";
    EXPECT_EQ(paid, std::vector<Category>{Category::BonusCustomer});
    EXPECT_TRUE(Save::RewardBonuses().IsEnabled(Category::BonusCustomer));
    EXPECT_FALSE(Save::RewardBonuses().IsNew(Category::BonusCustomer));
    EXPECT_EQ(Save::RewardBonuses().GetLastEnabledTime(Category::BonusCustomer), clock().UtcNow());
    PressOk();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.GetResult(), std::pair(Category::BonusCustomer, true));

    // Nothing qualifies now: the list's first, not granted, nothing shown.
    auto third = RewardAdProcessor::ProcessStore(nullptr, {});
    // The grant above is only moments old on the fake clock, and a new offer needs five minutes
    // after a grant, so the call finishes without asking.
    ASSERT_TRUE(third.IsCompleted());
    EXPECT_EQ(third.GetResult(), std::pair(Category::BonusCustomer, false));
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(RewardFlowTest, TheStoreButtonPaysTheFeverBonusHoldingBackWhatTheGaugeCannotTake) {
    // The payout is a full gauge of 1000 on top of the points already there. With 400 the sum is
    // 1400, so 1000 stay and 400 are held back, replacing the earlier 77. With 0 nothing is left
    // over and the 77 remain.
    const struct {
        int points;
        int heldBefore;
        int heldAfter;
    } cases[] = {{400, 77, 400}, {0, 77, 77}, {999, 0, 999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        TearDown();
        SetUp();
        // A bonus customer ready: the store's offer is the fever one.
        Save::Store().SetBonusCustomerCoolTime(TimeSpan::Zero());
        Save::Store().SetFeverPoint(Common::FeverPoint(c.points));
        Save::Log().SetRewardedFeverPoint(c.heldBefore);
        RewardButton* button = MakeButton(RewardButton::Scene::Store);
        // Enough frames to pass the delay of 0.2 s before the button shows itself.
        Step(15);
        ASSERT_TRUE(button->rewardButton()->gameObject()->activeSelf());
        auto run = button->Process({});
        ASSERT_EQ(asked, std::vector<Category>{Category::FeverGaugeUp});
        answer.TrySetResult(true);
        EXPECT_EQ(Save::Store().GetFeverPoint().IntValue(), 1000);
        EXPECT_EQ(Save::Log().GetRewardedFeverPoint(), c.heldAfter) << "set, not added";
        EXPECT_FALSE(Save::RewardBonuses().IsEnabled(Category::FeverGaugeUp)) << "used up at once";
        PressOk();
        ASSERT_TRUE(run.IsCompleted());
        Step(10);
        EXPECT_FALSE(button->rewardButton()->gameObject()->activeSelf()) << "slid away";
        EXPECT_FLOAT_EQ(button->rewardButton()->transform()->localPosition().x, 100 + RewardButton::HideDistance);
    }
}

// The two grants treat their flags differently: the energy is paid at once and its flag cleared,
// while the rare drop flag stays on. No frame is stepped between the answer and the checks, which
// proves that the messages go out inside the grant.
TEST_F(RewardFlowTest, TownAndQuestPublishTheirMessagesInTheFrameOfTheGrant) {
    std::vector<int> energies;
    int quests = 0;
    auto a = MessageSystem::Receive<Messages::RewardEnergyGetMessage>().Subscribe(
        [&](const Messages::RewardEnergyGetMessage& m) { energies.push_back(m.Energy.IntValue()); });
    auto b = MessageSystem::Receive<Messages::QuestRewardGetMessage>().Subscribe(
        [&](const Messages::QuestRewardGetMessage&) { ++quests; });

    RewardButton* town = MakeButton(RewardButton::Scene::Town);
    auto townRun = town->ProcessTown({});
    answer.TrySetResult(true);
    EXPECT_EQ(energies, std::vector<int>{RewardEnergy::Calculate().IntValue()});
    EXPECT_FALSE(Save::RewardBonuses().IsEnabled(Category::Energy));
    PressOk();
    EXPECT_TRUE(townRun.GetResult());

    // Six minutes clear the five-minute wait that the town's grant has just started; without them
    // the quest would have nothing to offer.
    clock().Advance(TimeSpan::FromMinutes(6));
    RewardButton* quest = MakeButton(RewardButton::Scene::Quest);
    auto questRun = quest->ProcessQuest({});
    ASSERT_EQ(asked.back(), Category::RareDrop);
    answer.TrySetResult(true);
    EXPECT_EQ(quests, 1);
    EXPECT_TRUE(Save::RewardBonuses().IsEnabled(Category::RareDrop)) << "kept for the next quest";
    PressOk();
    EXPECT_TRUE(questRun.GetResult());
    // The handlers hold references to locals of this test, so they are disposed before those go
    // out of scope.
    a.Dispose();
    b.Dispose();
}

// With no cool time left the store offers the fever bonus. Destroying the button cancels the flow
// while it waits for OK, but the payment came before that wait, so the gauge stays at 1000 and the
// flag stays cleared.
TEST_F(RewardFlowTest, LeavingDuringTheSuccessMessageKeepsWhatWasGrantedPaid) {
    Save::Store().SetBonusCustomerCoolTime(TimeSpan::Zero());
    RewardButton* button = MakeButton(RewardButton::Scene::Store);
    Step(15);
    // The token ends with the button, which is what lets the destruction below reach the waiting
    // flow.
    button->Process(button->GetCancellationTokenOnDestroy()).Forget();
    answer.TrySetResult(true);
    ASSERT_NE(Success(), nullptr);
    engine::DestroyImmediate(button->gameObject());
    Step(10);
    EXPECT_EQ(Success(), nullptr) << "the message goes with the offer";
    EXPECT_EQ(Save::Store().GetFeverPoint().IntValue(), 1000);
    EXPECT_FALSE(Save::RewardBonuses().IsEnabled(Category::FeverGaugeUp)) << "no flag left on with nothing paid";
}

TEST_F(RewardFlowTest, TheButtonShowsAfterAFifthOfASecondOnlyWithAnOfferAndComesBackToItsPlace) {
    const struct {
        const char* what;
        int rank;
        bool window;
        bool shown;
    } cases[] = {{"an offer", 2, true, true}, {"rank 1", 1, true, false}, {"no window to confirm with", 2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // With no confirmation callback set, the button must stay hidden even though the rank
        // allows an offer.
        if (!c.window) RewardAdProcessor::SetConfirmWindow({});
        Save::Store().SetRank(Common::StoreRank(c.rank));
        RewardButton* button = MakeButton(RewardButton::Scene::Town);
        engine::GameObject* shown = button->rewardButton()->gameObject();
        EXPECT_FALSE(shown->activeSelf());
        // The delay of 0.2 s ends somewhere between the 6th and the 14th frame, so the two checks
        // enclose it.
        Step(6);
        EXPECT_FALSE(shown->activeSelf()) << "not before 0.2 s";
        Step(8);
        EXPECT_EQ(shown->activeSelf(), c.shown);
        if (!c.shown) continue;
        // Hiding slides the button sideways before switching it off, so showing it again has to
        // restore x to 100 rather than start from where the slide ended.
        button->Hide();
        Step(10);
        EXPECT_FALSE(shown->activeSelf());
        EXPECT_TRUE(button->ShowIfCan());
        EXPECT_TRUE(shown->activeSelf());
        EXPECT_FLOAT_EQ(shown->transform()->localPosition().x, 100) << "back at its place";
    }
    // A scene value outside the enum must raise an exception instead of falling through to some
    // scene's offer.
    RewardButton* bad = MakeButton(static_cast<RewardButton::Scene>(7));
    EXPECT_THROW(bad->CanShow(), std::out_of_range);
}

} // namespace
