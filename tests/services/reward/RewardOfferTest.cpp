/*
 * Checks when RewardAdProcessor offers a reward and how large the fever and energy bonuses are.
 * The fixture writes a save in which the store, quest and town offers are all allowed; each table
 * row then changes one fact and compares five answers with the expected ones. Nothing is passed to
 * the processor but a category: it reads the global Save and the fake clock, so a row has to write
 * its state before the first question.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "harness/EngineFixture.h"
#include "services/reward/RewardAdProcessor.h"
#include "services/reward/RewardEnergy.h"
#include "services/reward/RewardFeverPoint.h"

namespace {

using engine::TimeSpan;
using Korvane::Marquet::Reward::RewardAdProcessor;
using Korvane::Marquet::Reward::RewardEnergy;
using Korvane::Marquet::Reward::RewardFeverPoint;
using Korvane::Scripts::MasterData::MD;
using Korvane::Scripts::SaveData::Save;
using Category = RewardAdProcessor::Category;
namespace Common = Korvane::Scripts::Scenes::Common;

class RewardOfferTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Save::DoLoad();
        Save::Store().SetRank(Common::StoreRank(2));
        Save::Store().SetBonusCustomerCoolTime(TimeSpan::FromMinutes(3)); // no bonus customer ready
        Save::Store().SetFeverPoint(Common::FeverPoint(100));
        // 10 is the highest energy tried that still leaves the town offer open; the row with 11
        // closes it.
        Save::PlayerEnergy().Set(Common::Energy(10));
        // The town offer needs a shop in the making; the row that resets this one loses it.
        Save::ShopMaking().StartMaking(MD::Shop().GetAllData().front().Id(), 1, 1, TimeSpan::FromMinutes(5));
    }

public:
    // Public because the table's lambdas call it through a RewardOfferTest&, which protected
    // access would refuse inside the derived test class. A negative span stamps the grant in the
    // future: -3 hours gives now + 3 hours.
    void GrantedAgo(Category category, TimeSpan ago) {
        Save::RewardBonuses().SetLastEnabledTime(category, clock().UtcNow() - ago);
    }
};

TEST_F(RewardOfferTest, OffersFollowRankFlagsTimesAndConditions) {
    const struct {
        const char* what;
        std::function<void(RewardOfferTest&)> arrange;
        // In each row store is true exactly when bonusCustomer or fever is, so a new row must keep
        // the three in step.
        bool store, bonusCustomer, fever, quest, town;
    } cases[] = {
        {"all allowed", [](RewardOfferTest&) {}, true, true, true, true, true},
        {"rank 1 offers nothing", [](RewardOfferTest&) { Save::Store().SetRank(Common::StoreRank(1)); }, false, false, false, false, false},
        {"4 minutes after any grant nothing",
         [](RewardOfferTest& t) { t.GrantedAgo(Category::FirstAttack, TimeSpan::FromMinutes(4)); }, false, false, false, false, false},
        {"5 minutes after another grant all",
         [](RewardOfferTest& t) { t.GrantedAgo(Category::FirstAttack, TimeSpan::FromMinutes(5)); }, true, true, true, true, true},
        {"fever granted 119 minutes ago",
         [](RewardOfferTest& t) { t.GrantedAgo(Category::FeverGaugeUp, TimeSpan::FromMinutes(119)); }, true, true, false, true, true},
        {"fever granted 120 minutes ago",
         [](RewardOfferTest& t) { t.GrantedAgo(Category::FeverGaugeUp, TimeSpan::FromMinutes(120)); }, true, true, true, true, true},
        {"a grant stamped in the future counts as now",
         [](RewardOfferTest& t) { t.GrantedAgo(Category::Energy, -TimeSpan::FromHours(3)); }, false, false, false, false, false},
        {"bonus customer enabled blocks fever too",
         [](RewardOfferTest&) { Save::RewardBonuses().SetEnabled(Category::BonusCustomer, true); }, false, false, false, true, true},
        {"a bonus customer already available",
         [](RewardOfferTest&) { Save::Store().SetBonusCustomerCoolTime(TimeSpan::Zero()); }, true, false, true, true, true},
        {"a full gauge", [](RewardOfferTest&) { Save::Store().SetFeverPoint(Common::FeverPoint(1000)); }, true, true, false, true, true},
        {"during a fever", [](RewardOfferTest&) { Save::Store().SetFeverTime(TimeSpan::FromSeconds(3)); }, true, true, false, true, true},
        {"first attack enabled blocks the quest",
         [](RewardOfferTest&) { Save::RewardBonuses().SetEnabled(Category::FirstAttack, true); }, true, true, true, false, true},
        {"energy 11", [](RewardOfferTest&) { Save::PlayerEnergy().Set(Common::Energy(11)); }, true, true, true, true, false},
        {"no shop making",
         [](RewardOfferTest&) { Save::ShopMaking().Reset(MD::Shop().GetAllData().front().Id()); }, true, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once and will run TearDown once more at the end, so
        // this pair in this order keeps the calls balanced.
        TearDown(); // each case from the same start
        SetUp();
        c.arrange(*this);
        EXPECT_EQ(RewardAdProcessor::CanShowStore(), c.store);
        EXPECT_EQ(RewardAdProcessor::CanShowReward(Category::BonusCustomer), c.bonusCustomer);
        EXPECT_EQ(RewardAdProcessor::CanShowReward(Category::FeverGaugeUp), c.fever);
        EXPECT_EQ(RewardAdProcessor::CanShowQuest(), c.quest);
        EXPECT_EQ(RewardAdProcessor::CanShowTown(), c.town);
        EXPECT_FALSE(RewardAdProcessor::CanShowReward(Category::FirstAttack)) << "never offered";
    }
    // Values outside the categories throw instead of answering false.
    EXPECT_THROW(RewardAdProcessor::CanShowReward(static_cast<Category>(0)), std::out_of_range);
    EXPECT_THROW(RewardAdProcessor::CanShowReward(static_cast<Category>(6)), std::out_of_range);
}

TEST_F(RewardOfferTest, AmountsOfTheTwoBonuses) {
    // The same 1000 that the table above uses as a full gauge.
    EXPECT_EQ(RewardFeverPoint::Calculate(), 1000);
    const int max = Korvane::Scripts::SaveData::SaveData::PlayerEnergy::GetMax().IntValue();
    // Fifty above the player's maximum, capped at 9999: a maximum of 100 would give 150, one of
    // 9960 would give 9999 and not 10010.
    EXPECT_EQ(RewardEnergy::Calculate().IntValue(), std::min(max + 50, 9999));
}

} // namespace
