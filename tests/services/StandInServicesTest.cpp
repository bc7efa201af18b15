/*
 * Checks how the service layer behaves with no backend set and with one that answers a login,
 * using recording device services in place of real ones. Each test loads the save first, then
 * calls a service and reads the outcome from the finished task, the server's state or what the
 * recorder noted. The server is reached through `Instance()`, so a backend set on it also serves
 * the calls that follow.
 */
#include <gtest/gtest.h>

#include "data/master/types/AchievementCategory.h"
#include "data/save/Save.h"
#include "data/save/records/PlayerEnergy.h"
#include "engine/core/GameObject.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/RecordingLocalNotifications.h"
#include "engine/device/RecordingStoreReview.h"
#include "engine/task/Task.h"
#include "harness/EngineFixture.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "services/notifications/MarquetNotificationSender.h"
#include "services/review/DeveloperAppPageOpener.h"
#include "services/review/ReviewRequesterManager.h"
#include "services/reward/RewardButton.h"
#include "services/reward/RewardEnergy.h"
#include "services/server/MarquetServerSystem.h"

namespace {

using Korvane::Marquet::Server::MarquetServerSystem;

class StandInServicesTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Comes after the base set-up; the tests below write the config and read the player's
        // energy from the save.
        Korvane::Scripts::SaveData::Save::DoLoad();
    }
};

// Nothing reports a success it did not have: the backend says offline, nothing is scheduled,
// nothing is offered.
TEST_F(StandInServicesTest, TheStandInsReportOfflineAndScheduleNothing) {
    MarquetServerSystem& server = MarquetServerSystem::Instance();
    engine::Task<bool> login = server.Login({});
    // A task still pending ends the test here, before its result is read.
    ASSERT_TRUE(login.IsCompleted());
    EXPECT_FALSE(login.GetResult());
    EXPECT_TRUE(server.IsUnusable());
    engine::Task<bool> transferred = server.CheckBackupTransferred();
    ASSERT_TRUE(transferred.IsCompleted());
    EXPECT_FALSE(transferred.GetResult());

    // The cast to a reference throws when another implementation is installed, so the test can't
    // pass without the recorder.
    auto& notifications = dynamic_cast<engine::RecordingLocalNotifications&>(engine::LocalNotifications());
    // Switched on so that the empty lists below can't be put down to the player's own setting.
    Korvane::Scripts::SaveData::Save::Config().SetNotification(true);
    Korvane::Marquet::MarquetNotificationSender::Send();
    Korvane::Marquet::MarquetNotificationSender::Remove();
    EXPECT_TRUE(notifications.Pending().empty());
    EXPECT_TRUE(notifications.Scheduled().empty());

    engine::Task<> notify = Korvane::Scripts::Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(
        Korvane::Scripts::MasterData::Types::AchievementCategory::StoreRank);
    EXPECT_TRUE(notify.IsCompleted());

    auto* button = engine::GameObject::Create("RewardButton")->AddComponent<Korvane::Marquet::Reward::RewardButton>();
    // Nothing here hides the button: it has to go inactive by itself once the component is added.
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(StandInServicesTest, ALoginAnswerBecomesTheLoggedInState) {
    MarquetServerSystem& server = MarquetServerSystem::Instance();
    // Only the first of the three entries is filled, the one `Login` runs.
    server.SetBackend({[](engine::CancellationToken) -> engine::Task<bool> { co_return true; }, {}, {}});
    EXPECT_TRUE(server.Login({}).GetResult());
    EXPECT_FALSE(server.IsUnusable());
    // A refusal after a success: the logged-in state has to fall back, not stick.
    server.SetBackend({[](engine::CancellationToken) -> engine::Task<bool> { co_return false; }, {}, {}});
    EXPECT_FALSE(server.Login({}).GetResult());
    EXPECT_TRUE(server.IsUnusable());
}

TEST_F(StandInServicesTest, PagesOpenThroughTheDeviceStoreAndTheRewardEnergyIsTheMaximumPlusFifty) {
    auto& review = dynamic_cast<engine::RecordingStoreReview&>(engine::StoreReview());
    Korvane::Marquet::Review::ReviewRequesterManager::Instance().OpenReviewPage();
    Korvane::Marquet::Review::DeveloperAppPageOpener::Open();
    // One each: neither opener may also open the other's page.
    EXPECT_EQ(review.ProductPageCount(), 1);
    EXPECT_EQ(review.DeveloperPageCount(), 1);
    // Measured against the current maximum, so a maximum of 100 would call for 150.
    EXPECT_EQ(Korvane::Marquet::Reward::RewardEnergy::Calculate().IntValue(),
              Korvane::Scripts::SaveData::SaveData::PlayerEnergy::GetMax().IntValue() + 50);
}

} // namespace
