#include <gtest/gtest.h>

#include "data/master/types/AchievementCategory.h"
#include "data/save/Save.h"
#include "data/save/records/PlayerEnergy.h"
#include "engine/core/GameObject.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingStoreReview.h"
#include "engine/task/Task.h"
#include "harness/EngineFixture.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "services/review/DeveloperAppPageOpener.h"
#include "services/review/ReviewRequesterManager.h"
#include "services/reward/RewardButton.h"
#include "services/reward/RewardEnergy.h"

namespace {

class StandInServicesTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Korvane::Scripts::SaveData::Save::DoLoad();
    }
};

// The stand-ins still in place report nothing they did not do: no achievement is cleared, no
// offer is shown.
TEST_F(StandInServicesTest, TheStandInsClearNothingAndOfferNothing) {
    engine::Task<> notify = Korvane::Scripts::Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(
        Korvane::Scripts::MasterData::Types::AchievementCategory::StoreRank);
    EXPECT_TRUE(notify.IsCompleted());

    auto* button = engine::GameObject::Create("RewardButton")->AddComponent<Korvane::Marquet::Reward::RewardButton>();
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(StandInServicesTest, PagesOpenThroughTheDeviceStoreAndTheRewardEnergyIsTheMaximumPlusFifty) {
    auto& review = dynamic_cast<engine::RecordingStoreReview&>(engine::StoreReview());
    Korvane::Marquet::Review::ReviewRequesterManager::Instance().OpenReviewPage();
    Korvane::Marquet::Review::DeveloperAppPageOpener::Open();
    EXPECT_EQ(review.ProductPageCount(), 1);
    EXPECT_EQ(review.DeveloperPageCount(), 1);
    EXPECT_EQ(Korvane::Marquet::Reward::RewardEnergy::Calculate().IntValue(),
              Korvane::Scripts::SaveData::SaveData::PlayerEnergy::GetMax().IntValue() + 50);
}

} // namespace
