#include "store/StoreSceneFixture.h"

#include <string>

#include "collecting/effects/RewardEffectDisplayer.h"
#include "data/rules/Energy.h"
#include "data/rules/FeverPoint.h"
#include "data/rules/Money.h"
#include "data/rules/Popularity.h"
#include "data/rules/StoreRank.h"
#include "data/save/records/PlayerEnergy.h"
#include "engine/ui/Label.h"
#include "menu/bonuschance/BonusChanceWindow.h"
#include "services/reward/BonusChanceConfirmation.h"
#include "services/reward/RewardAdProcessor.h"
#include "services/reward/RewardButton.h"
#include "services/reward/RewardEnergy.h"

namespace {

using namespace store_scene_testing;
using engine::TimeSpan;
using Korvane::Marquet::Reward::RewardAdProcessor;
using Korvane::Marquet::Reward::RewardButton;
using Korvane::Marquet::Reward::RewardEnergy;
using Korvane::Scripts::Scenes::Menu::BonusChanceWindow;
using Category = RewardAdProcessor::Category;
namespace Common = Korvane::Scripts::Scenes::Common;

// The reward offers as the player meets them: the scene's own button, the menu's bonus-chance
// window set up as the game sets it up, every step a pointer tap on the fake clock.
class RewardOfferPlayTest : public StoreSceneFixture {
protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        Korvane::Marquet::Reward::UseBonusChanceWindow();
    }
    void TearDown() override {
        RewardAdProcessor::SetConfirmWindow({});
        StoreSceneFixture::TearDown();
    }

    // A rank-3 store in English with the visitors held back, so no bonus customer uses a grant.
    void EnterStore(int feverPoints, TimeSpan bonusCustomerCoolTime) {
        Save::Config().SetLanguage(Korvane::Scripts::System::Language::English);
        Save::Store().SetRank(Common::StoreRank(3));
        Save::Store().SetFeverPoint(Common::FeverPoint(feverPoints));
        Save::Store().SetBonusCustomerCoolTime(bonusCustomerCoolTime);
        OpenStore();
    }
    // The town or the quest map at rank 3 in English, the button's 0.2 s past.
    void EnterScene(const std::string& scene) {
        TutorialPlayer::DisableTutorials();
        Save::Log().SetNotificationRequested(true);
        Save::Config().SetLanguage(Korvane::Scripts::System::Language::English);
        Save::Store().SetRank(Common::StoreRank(3));
        Start(scene);
        ASSERT_TRUE(StepUntilShown(scene));
        Step(15);
    }
    // Shown or not.
    RewardButton* Button() {
        for (engine::GameObject* root : engine().scenes().GetActiveScene()->GetRootGameObjects())
            if (auto* button = root->GetComponentInChildren<RewardButton>(true)) return button;
        return nullptr;
    }
    bool ButtonShown() {
        RewardButton* button = Button();
        return button && button->rewardButton()->gameObject()->activeInHierarchy() &&
               button->rewardButton()->IsEnabled();
    }
    // The window opened by a tap on the reward button, once its open animation is done.
    BonusChanceWindow* TapReward() {
        if (!ButtonShown()) return nullptr;
        TapAnything(Button()->rewardButton());
        BonusChanceWindow* window = nullptr;
        rt->StepUntil([&] {
            window = Find<BonusChanceWindow>();
            return window && window->windowController()->IsOpened();
        }, 60);
        return window && window->windowController()->IsOpened() ? window : nullptr;
    }
    void TapScreen(engine::Vector2 at) {
        engine::EventSystem::Current().InjectPointer(at, true);
        Step();
        engine::EventSystem::Current().InjectPointer(at, false);
        Step();
    }
    bool WindowGone() {
        return rt->StepUntil([this] { return !Find<BonusChanceWindow>(); }, 60);
    }
    // Accepts the open offer and answers its success message; false when either did not show.
    bool Accept(BonusChanceWindow* window) {
        TapAnything(window->playButton());
        if (!WindowGone()) return false;
        MessageWindow* success = nullptr;
        if (!rt->StepUntil([&] { return (success = OpenDialog()) != nullptr; }, 60)) return false;
        EXPECT_EQ(success->messageLabel()->text(), "Bonus received!");
        Answer(success->okButton());
        return true;
    }
};

TEST_F(RewardOfferPlayTest, AnAcceptedOfferIsGrantedAndPaidBeforeTheSuccessMessageAndTheButtonLeaves) {
    const struct {
        const char* what;
        int feverPoints;
        TimeSpan coolTime;
        Category offered;
        std::string text;
        int feverAfter;
        int heldBackAfter;
        bool flagAfter;
    } cases[] = {
        // A bonus customer not yet due: the Baron is preferred; his flag stays on for the spawner.
        {"bonus customer", 400, TimeSpan::FromMinutes(3), Category::BonusCustomer, "The Baron visits right away", 400, 0,
         true},
        // One due already: the fever offer, the whole gauge with what it cannot take held back.
        {"fever gauge", 400, TimeSpan::Zero(), Category::FeverGaugeUp, "The fever gauge fills by 100%", 1000, 400, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        EnterStore(c.feverPoints, c.coolTime);
        ASSERT_TRUE(ButtonShown());
        engine::Ref<RewardButton> button(Button());
        EXPECT_EQ(button->rewardButton()->GetComponentInChildren<engine::Label>()->text(), "Bonus");

        BonusChanceWindow* window = TapReward();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->bonusText()->text(), c.text);
        EXPECT_TRUE(window->skipNode()->activeInHierarchy());
        EXPECT_EQ(window->skipText()->text(), "Thanks to the Clover badge, you receive the bonus right away!");
        EXPECT_FALSE(Save::RewardBonuses().IsEnabled(c.offered)) << "nothing granted before the answer";

        const engine::DateTime acceptedAt = clock().UtcNow();
        TapAnything(window->playButton());
        ASSERT_TRUE(WindowGone());
        MessageWindow* success = nullptr;
        ASSERT_TRUE(rt->StepUntil([&] { return (success = OpenDialog()) != nullptr; }, 60));
        EXPECT_EQ(success->messageLabel()->text(), "Bonus received!");
        // Granted and paid while the message is still up.
        EXPECT_EQ(Save::RewardBonuses().IsEnabled(c.offered), c.flagAfter);
        EXPECT_FALSE(Save::RewardBonuses().IsNew(c.offered));
        EXPECT_GE(Save::RewardBonuses().GetLastEnabledTime(c.offered), acceptedAt);
        EXPECT_LE(Save::RewardBonuses().GetLastEnabledTime(c.offered), clock().UtcNow());
        EXPECT_EQ(Save::Store().GetBonusCustomerCoolTime(), TimeSpan::Zero());
        EXPECT_EQ(Save::Store().GetFeverPoint().IntValue(), c.feverAfter);
        EXPECT_EQ(Save::Log().GetRewardedFeverPoint(), c.heldBackAfter);

        Answer(success->okButton());
        Step(10);
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->rewardButton()->gameObject()->activeSelf()) << "slid away after the grant";
        // No second offer within five minutes of a grant.
        EXPECT_FALSE(RewardAdProcessor::CanShowStore());
        EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
    }
}

TEST_F(RewardOfferPlayTest, ADeclineRecordsNothingAndTheNextTapOffersTheSameAgain) {
    EnterStore(400, TimeSpan::FromMinutes(3));
    ASSERT_TRUE(ButtonShown());
    const float placedX = Button()->rewardButton()->transform()->localPosition().x;
    // The close button, then the dimmed background: both decline, each in its own tap.
    for (const char* decline : {"close button", "dim"}) {
        SCOPED_TRACE(decline);
        BonusChanceWindow* window = TapReward();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->bonusText()->text(), "The Baron visits right away") << "the same offer again";
        if (std::string(decline) == "dim") {
            TapScreen({5, 5});
        } else {
            TapAnything(window->closeButton());
        }
        ASSERT_TRUE(WindowGone());
        Step(10);
        EXPECT_EQ(OpenDialog(), nullptr) << "no success message";
        for (Category category : {Category::BonusCustomer, Category::FeverGaugeUp}) {
            EXPECT_FALSE(Save::RewardBonuses().IsEnabled(category));
            EXPECT_TRUE(Save::RewardBonuses().IsNew(category));
        }
        EXPECT_EQ(Save::RewardBonuses().GetAnyLastEnabledTime(), engine::DateTime::MinValue());
        EXPECT_GT(Save::Store().GetBonusCustomerCoolTime(), TimeSpan::FromMinutes(2)) << "nothing paid";
        EXPECT_EQ(Save::Store().GetFeverPoint().IntValue(), 400);
        EXPECT_TRUE(ButtonShown()) << "left in place";
        EXPECT_FLOAT_EQ(Button()->rewardButton()->transform()->localPosition().x, placedX);
    }
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(RewardOfferPlayTest, WithoutAnOfferTheButtonStaysHiddenAndATapWhereItStandsOpensNothing) {
    const struct {
        const char* what;
        int rank;
        int feverPoints;
        TimeSpan coolTime;
        bool rankUpReached;
    } cases[] = {
        {"rank 1", 1, 400, TimeSpan::FromMinutes(3), false},
        // A bonus customer due and a full gauge: neither store offer qualifies.
        {"nothing to offer", 3, 1000, TimeSpan::Zero(), false},
        // An offer, but the rank-up button stands where the player looks: the store hides the
        // whole reward button, and its own timer must not bring it back.
        {"rank-up button up", 3, 400, TimeSpan::FromMinutes(3), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Save::Config().SetLanguage(Korvane::Scripts::System::Language::English);
        Save::Store().SetRank(Common::StoreRank(c.rank));
        Save::Store().SetFeverPoint(Common::FeverPoint(c.feverPoints));
        Save::Store().SetBonusCustomerCoolTime(c.coolTime);
        if (c.rankUpReached) {
            Save::Store().SetPopularity(Common::Popularity(999'999));
            Save::Store().SetTotalSales(Common::Money(999'999'999));
        }
        OpenStore();
        if (c.rankUpReached) {
            ASSERT_NE(Find<RankUpButton>(), nullptr);
            EXPECT_TRUE(RewardAdProcessor::CanShowStore());
        }
        RewardButton* button = Button();
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->rewardButton()->gameObject()->activeInHierarchy());
        // Where the button would stand.
        engine::GameObject* shown = button->rewardButton()->gameObject();
        const bool wasActive = shown->activeSelf();
        shown->SetActive(true);
        const engine::Vector2 at = ScreenOf(button->rewardButton());
        shown->SetActive(wasActive);
        TapScreen(at);
        Step(20);
        EXPECT_EQ(Find<BonusChanceWindow>(), nullptr);
        EXPECT_EQ(Save::RewardBonuses().GetAnyLastEnabledTime(), engine::DateTime::MinValue());
    }
}

// The town's offer: energy 10 or less with a shop crafting. Accepted, the energy maximum + 50
// flies in as pick-ups to the counter, past the maximum, and the button leaves.
TEST_F(RewardOfferPlayTest, TheTownsAcceptedOfferBringsTheEnergyMaximumPlusFiftyPastTheMaximum) {
    Save::PlayerEnergy().Set(Common::Energy(5));
    Save::ShopMaking().StartMaking(MD::Shop().GetAllData().front().Id(), 1, 1, TimeSpan::FromMinutes(30));
    EnterScene("TownScene");
    ASSERT_TRUE(ButtonShown());
    engine::Ref<RewardButton> button(Button());
    const int reward = RewardEnergy::Calculate().IntValue();
    ASSERT_EQ(reward, Korvane::Scripts::SaveData::SaveData::PlayerEnergy::GetMax().IntValue() + 50);

    BonusChanceWindow* window = TapReward();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->bonusText()->text(), "Receive " + std::to_string(reward) + " energy");
    ASSERT_TRUE(Accept(window));
    EXPECT_FALSE(Save::RewardBonuses().IsEnabled(Category::Energy)) << "used up at once";
    EXPECT_TRUE(rt->StepUntil([&] { return Save::PlayerEnergy().Get().IntValue() == 5 + reward; }, 60 * 5))
        << Save::PlayerEnergy().Get().IntValue();
    Step(30);
    EXPECT_EQ(Save::PlayerEnergy().Get().IntValue(), 5 + reward) << "paid once";
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->rewardButton()->gameObject()->activeSelf()) << "slid away after the grant";
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

// The quest's offer: rare drops for the next quest. Accepted, the flag stays on for that quest
// and the map shows its notice at once.
TEST_F(RewardOfferPlayTest, TheQuestsAcceptedOfferShowsTheRareDropNoticeAndKeepsItsFlagForTheQuest) {
    EnterScene("CollectingScene");
    const auto notice = [this]() -> RewardEffectDisplayer* {
        for (engine::GameObject* root : engine().scenes().GetActiveScene()->GetRootGameObjects())
            if (auto* found = root->GetComponentInChildren<RewardEffectDisplayer>(true)) return found;
        return nullptr;
    };
    ASSERT_NE(notice(), nullptr);
    EXPECT_FALSE(notice()->gameObject()->activeInHierarchy()) << "no bonus yet";
    ASSERT_TRUE(ButtonShown());
    engine::Ref<RewardButton> button(Button());

    BonusChanceWindow* window = TapReward();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->bonusText()->text(), "Rare items drop more often on your next quest");
    ASSERT_TRUE(Accept(window));
    EXPECT_TRUE(Save::RewardBonuses().IsEnabled(Category::RareDrop));
    EXPECT_TRUE(notice()->gameObject()->activeInHierarchy());
    EXPECT_EQ(notice()->label()->text(), "Rare drops boosted!");
    Step(10);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->rewardButton()->gameObject()->activeSelf()) << "slid away after the grant";
    EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

} // namespace
