/*
 * Checks how the service addresses are parsed from JSON and which file a run takes them from. The
 * override file is static state that outlives a fixture, while the settings are read anew for each
 * run, so the second test restarts the fixture whenever it changes the file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "harness/EngineFixture.h"
#include "services/server/ServerSystem.h"
#include "services/settings/ServiceSettings.h"

namespace {

using Korvane::Marquet::Settings::ServiceSettings;

class ServiceSettingsTest : public engine::testing::EngineFixture {
protected:
    // Clears the override so that the next test reads the shipped file again. A test that restarts
    // the fixture must therefore set its override after TearDown and before SetUp.
    void TearDown() override {
        ServiceSettings::SetOverrideFile(std::nullopt);
        EngineFixture::TearDown();
    }
};

TEST_F(ServiceSettingsTest, ParsesTheAddressesAndLeavesMissingOrWrongOnesEmpty) {
    const ServiceSettings full = ServiceSettings::Parse(
        R"({"backend":"http://b","privacyPage":"http://p","supportFormJapanese":"http://j?{0}","supportFormEnglish":"http://e?{0}",)"
        R"("productPage":"http://pp","developerPage":"http://d","extra":1})");
    EXPECT_EQ(full.backend, "http://b");
    EXPECT_EQ(full.privacyPage, "http://p");
    EXPECT_EQ(full.supportFormJapanese, "http://j?{0}");
    EXPECT_EQ(full.supportFormEnglish, "http://e?{0}");
    EXPECT_EQ(full.productPage, "http://pp");
    EXPECT_EQ(full.developerPage, "http://d");
    // A value of the wrong type empties its own field only; the others are still read.
    const ServiceSettings partial = ServiceSettings::Parse(R"({"backend":42,"productPage":"http://pp"})");
    EXPECT_EQ(partial.backend, "");
    EXPECT_EQ(partial.productPage, "http://pp");
    // What is not a JSON object as a whole throws, unlike a single wrong field.
    for (const char* bad : {"", "[1,2]", "{\"backend\":", "\"text\""}) {
        EXPECT_THROW(ServiceSettings::Parse(bad), std::invalid_argument) << bad;
    }
}

TEST_F(ServiceSettingsTest, TheRunReadsTheAssetFileOrTheOneTheCommandLineNames) {
    // The shipped file points at the local backend and its pages.
    EXPECT_EQ(ServiceSettings::Current().backend, "http://127.0.0.1:8470");
    EXPECT_EQ(Korvane::Scripts::ServerSystem::DefaultOrigin(), "http://127.0.0.1:8470");
    EXPECT_NE(ServiceSettings::Current().supportFormEnglish.find("{1}"), std::string::npos);
    TearDown();

    const auto file = std::filesystem::temp_directory_path() / ("marquet-services-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"({"backend":"http://10.0.0.5:9000"})";
    ServiceSettings::SetOverrideFile(file);
    SetUp();
    EXPECT_EQ(ServiceSettings::Current().backend, "http://10.0.0.5:9000");
    // The override replaces the shipped file and is not merged with it: what it leaves out is
    // empty.
    EXPECT_EQ(ServiceSettings::Current().productPage, "");
    TearDown();
    std::filesystem::remove(file);

    ServiceSettings::SetOverrideFile(file);  // gone now
    SetUp();
    int reported = 0;
    engine::Engine::Current().SetErrorHook([&](std::exception_ptr, std::string_view) { ++reported; });
    EXPECT_EQ(ServiceSettings::Current().backend, "");
    EXPECT_EQ(ServiceSettings::Current().backend, "");
    // Two reads, one report: the failed load is remembered, not tried again at each call.
    EXPECT_EQ(reported, 1);
}

} // namespace
