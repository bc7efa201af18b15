/*
 * Checks the ways out of the game to outside services: review dialog and store pages, the
 * analytics log and the support form. Recording services stand in for the store and the browser,
 * so a test reads back what would have been opened. The device data are fixed in SetUp because
 * they become part of the expected form address.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/JsonLinesAnalytics.h"
#include "engine/device/RecordingStoreReview.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/storage/DataFolder.h"
#include "foundation/LocalizedString.h"
#include "harness/EngineFixture.h"
#include "services/analytics/FirebaseAnalyticsReporter.h"
#include "services/review/DeveloperAppPageOpener.h"
#include "services/review/ReviewRequesterManager.h"
#include "services/support/SupportFormUtility.h"

namespace {

using Korvane::Marquet::Analytics::FirebaseAnalyticsReporter;
using Korvane::Marquet::Review::DeveloperAppPageOpener;
using Korvane::Marquet::Review::ReviewRequesterManager;
using Korvane::Marquet::Support::SupportFormUtility;
using Korvane::Scripts::System::LocalizedString;

class StoreAndSupportTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& device = engine().Service<engine::DeviceInfo>();
        device.SetAppVersion("1.2.3");
        device.SetModel("Test Phone");
        device.SetOperatingSystem("Linux 6");
    }
    void TearDown() override {
        // The provider set by the form test refers to a table local to that test, so it must be
        // gone before anything asks for the language again.
        LocalizedString::SetLanguageProvider(nullptr);
        EngineFixture::TearDown();
    }
    // The cast to a reference throws std::bad_cast if another kind of service is installed, so a
    // wrong setup cannot pass unnoticed.
    engine::RecordingStoreReview& Review() { return dynamic_cast<engine::RecordingStoreReview&>(engine::StoreReview()); }
    engine::RecordingUrlOpener& Opener() { return dynamic_cast<engine::RecordingUrlOpener&>(engine::UrlOpener()); }
};

TEST_F(StoreAndSupportTest, ReviewEndsQuietlyWithoutAStoreAndPagesOpen) {
    ReviewRequesterManager::Instance().OpenReviewPage(); // before any dialog
    EXPECT_EQ(Review().ProductPageCount(), 1);
    // Each result, failures included, must finish the task within one step and without an
    // exception, so callers need no error handling of their own.
    for (auto result : {engine::ReviewFlowResult::StoreNotFound, engine::ReviewFlowResult::RequestFailed,
                        engine::ReviewFlowResult::Completed}) {
        Review().SetReviewFlowResult(result);
        auto task = ReviewRequesterManager::Instance().ShowInAppReviewDialogAsync();
        Step();
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_NO_THROW(std::move(task).GetResult());
    }
    EXPECT_EQ(Review().ReviewFlowCount(), 3);
    EXPECT_EQ(Review().ProductPageCount(), 1) << "a failed request opens no page instead";
    DeveloperAppPageOpener::Open();
    EXPECT_EQ(Review().DeveloperPageCount(), 1);
}

TEST_F(StoreAndSupportTest, EventsGoToTheJsonLinesLogInTheDataFolder) {
    // Replaced before InitializeAsync, so that the reporter works with the file log from its
    // start.
    engine().SetService<engine::IAnalytics>(std::make_unique<engine::JsonLinesAnalytics>());
    auto init = FirebaseAnalyticsReporter::InitializeAsync();
    Step();
    ASSERT_TRUE(init.IsCompleted());
    FirebaseAnalyticsReporter::ReportCustom("game_restart_first_time");
    FirebaseAnalyticsReporter::ReportPlayEvent("story_1", true);
    // Read while the analytics service is still alive, so each event has to be in the file as soon
    // as it is reported.
    std::ifstream file(engine::DataFolder::Path() / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"game_restart_first_time\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("ストーリー再生"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("初回再生"), std::string::npos) << lines[1];
}

TEST_F(StoreAndSupportTest, TheFormAddressIsEscapedAndCarriesNoUserId) {
    const std::string userId = "0123456789abcdef0123456789abcdef";
    SupportFormUtility::SetFormTemplates("https://forms.example/ja?t={0}&i={1}&r={2}", "https://forms.example/en?t={0}&i={1}&r={2}");
    // Language 1 takes the second template, 0 the first. The info field is one text escaped as a
    // whole: "ID: " becomes ID%3A%20 and each line break %0A. Without a user id the ID line stays
    // but is empty.
    const struct {
        int language;
        SupportFormUtility::Type type;
        std::string userId;
        std::string expected;
    } cases[] = {
        {1, SupportFormUtility::Type::BugReport, userId,
         "https://forms.example/en?t=Bug%20Report&i=ID%3A%20" + SupportFormUtility::SupportId(userId) +
             "%0Av1.2.3%0ATest%20Phone%0ALinux%206%0A&r=Not%20required"},
        {0, SupportFormUtility::Type::Inquiry, "",
         "https://forms.example/ja?t=%E3%81%8A%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B&i=ID%3A%20%0Av1.2.3%0ATest%20Phone%0ALinux%206%0A"
         "&r=%E4%B8%8D%E8%A6%81%E3%81%A7%E3%81%99"},
    };
    for (const auto& c : cases) {
        LocalizedString::SetLanguageProvider([&c] { return c.language; });
        SupportFormUtility::OpenForm(c.type, c.userId);
        ASSERT_FALSE(Opener().Opened().empty());
        EXPECT_EQ(Opener().Opened().back(), c.expected);
        // The raw id must not leave the device; the form carries the value of SupportId in its
        // place.
        EXPECT_EQ(Opener().Opened().back().find(userId), std::string::npos);
    }
    // Half the length of the 32-character user id.
    EXPECT_EQ(SupportFormUtility::SupportId(userId).size(), 16u);
    // A type outside the enum throws instead of opening a form with an empty title.
    EXPECT_THROW(SupportFormUtility::OpenForm(static_cast<SupportFormUtility::Type>(7), userId), std::out_of_range);
    // A device model with markup or separators stays inside its field.
    engine().Service<engine::DeviceInfo>().SetModel("<b>&x=1");
    SupportFormUtility::OpenForm(SupportFormUtility::Type::Feedback, userId);
    // An unescaped & would end the field and start a parameter named x; escaped as %26, with = as
    // %3D, it stays text.
    EXPECT_NE(Opener().Opened().back().find("%3Cb%3E%26x%3D1"), std::string::npos);
}

} // namespace
