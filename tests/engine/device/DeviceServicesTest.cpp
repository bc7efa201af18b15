/*
 * Checks how the free accessor functions find a device service: an implementation installed in the
 * engine is returned, otherwise a desktop one is created and kept for the run. It also covers the
 * desktop store, which sends its configured pages through the installed URL opener, and the
 * recording store that other tests can use. Installed services belong to one run and are gone in
 * the next.
 */
#include "engine/device/DeviceServices.h"

#include <gtest/gtest.h>

#include "engine/device/DesktopStoreReview.h"
#include "engine/device/JsonFilePreferences.h"
#include "engine/device/RecordingHaptics.h"
#include "engine/device/RecordingStoreReview.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/device/SystemUrlOpener.h"
#include "harness/EngineFixture.h"

namespace engine {
namespace {

class DeviceServicesTest : public testing::EngineFixture {
 protected:
    // The checks below expect the real desktop classes from the accessors, so the fixture must not
    // supply its fakes here.
    bool UseDeviceFakes() const override { return false; }
};

TEST_F(DeviceServicesTest, InstalledImplementationWinsElseTheDesktopOneIsMadeOnce)
{
    auto& haptics = engine().SetService<IHaptics>(std::make_unique<RecordingHaptics>());
    EXPECT_EQ(&Haptics(), &haptics);
    Haptics().Play(HapticPreset::Middle);
    EXPECT_EQ(static_cast<RecordingHaptics&>(haptics).Played(), std::vector<HapticPreset>{HapticPreset::Middle});

    EXPECT_NE(dynamic_cast<SystemUrlOpener*>(&UrlOpener()), nullptr);
    EXPECT_NE(dynamic_cast<JsonFilePreferences*>(&Preferences()), nullptr);
    // The same address twice means the second call reuses the object made by the first.
    EXPECT_EQ(&Preferences(), &Preferences());
    EXPECT_EQ(&Analytics(), &Analytics());
    EXPECT_EQ(&LocalNotifications(), &LocalNotifications());
}

TEST_F(DeviceServicesTest, EveryRunStartsWithoutTheLastRunsServices)
{
    engine().SetService<IHaptics>(std::make_unique<RecordingHaptics>());
    // Resetting first ends the old run before the new one is built; a plain assignment would
    // construct the second while the first still existed.
    rt.reset();
    rt = std::make_unique<testing::TestRuntime>(false);
    EXPECT_EQ(dynamic_cast<RecordingHaptics*>(&Haptics()), nullptr);
}

TEST_F(DeviceServicesTest, DesktopStoreOpensTheConfiguredPagesAndHasNoReviewDialog)
{
    // The store is never handed this opener, so the pages recorded below must have reached it
    // through the engine.
    auto& opener = static_cast<RecordingUrlOpener&>(engine().SetService<IUrlOpener>(std::make_unique<RecordingUrlOpener>()));
    DesktopStoreReview store({"https://store.example/app/marquet", "https://store.example/dev/korvane"});

    Task<ReviewFlowResult> flow = store.RequestReviewFlowAsync();
    // The answer is known at once, so the task is complete without a frame being stepped.
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_EQ(flow.GetResult(), ReviewFlowResult::StoreNotFound);
    EXPECT_TRUE(opener.Opened().empty()) << "no page instead of the dialog";

    EXPECT_TRUE(store.OpenProductPage());
    EXPECT_TRUE(store.OpenDeveloperPage());
    EXPECT_EQ(opener.Opened(),
              (std::vector<std::string>{"https://store.example/app/marquet", "https://store.example/dev/korvane"}));

    // The engine's default has nothing configured and opens nothing.
    EXPECT_FALSE(StoreReview().OpenProductPage());
    EXPECT_FALSE(StoreReview().OpenDeveloperPage());
    // Still the two pages from the configured store, so the default one added none.
    EXPECT_EQ(opener.Opened().size(), 2u);
}

TEST(RecordingStoreReviewTest, CountsAndAnswersAsTold)
{
    RecordingStoreReview store;
    store.SetReviewFlowResult(ReviewFlowResult::RequestFailed);
    std::optional<ReviewFlowResult> result;
    store.RequestReviewFlow([&](ReviewFlowResult r) { result = r; });
    store.OpenProductPage();
    // The callback has already run by now; this test has no engine that could step a frame.
    EXPECT_EQ(result, ReviewFlowResult::RequestFailed);
    EXPECT_EQ(store.ReviewFlowCount(), 1);
    EXPECT_EQ(store.ProductPageCount(), 1);
    EXPECT_EQ(store.DeveloperPageCount(), 0);
}

} // namespace
} // namespace engine
