#include "store/StoreSceneFixture.h"

#include <string>

#include "data/rules/FeverPoint.h"
#include "data/rules/Money.h"
#include "data/rules/Popularity.h"
#include "data/rules/StoreRank.h"
#include "engine/ui/Label.h"
#include "menu/bonuschance/BonusChanceWindow.h"
#include "services/reward/BonusChanceConfirmation.h"
#include "services/reward/RewardAdProcessor.h"
#include "services/reward/RewardButton.h"

namespace {

using namespace store_scene_testing;
using engine::TimeSpan;
using Korvane::Marquet::Reward::RewardAdProcessor;
using Korvane::Marquet::Reward::RewardButton;
using Korvane::Scripts::Scenes::Menu::BonusChanceWindow;
using Category = RewardAdProcessor::Category;
namespace Common = Korvane::Scripts::Scenes::Common;

// The store's reward offer as the player meets it: the store's own button, the menu's
// bonus-chance window set up as the game sets it up, every step a pointer tap on the fake clock.
class StoreRewardOfferTest : public StoreSceneFixture {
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
};

TEST_F(StoreRewardOfferTest, AnAcceptedOfferIsGrantedAndPaidBeforeTheSuccessMessageAndTheButtonLeaves) {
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

TEST_F(StoreRewardOfferTest, ADeclineRecordsNothingAndTheNextTapOffersTheSameAgain) {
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

TEST_F(StoreRewardOfferTest, WithoutAnOfferTheButtonStaysHiddenAndATapWhereItStandsOpensNothing) {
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

} // namespace
