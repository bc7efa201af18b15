/*
 * Checks how the system language is worked out from locale names and environment variables, what
 * device details are reported before and after overrides, and how the reachability setting
 * behaves. The language tests call static functions and need no engine. The reachability tests go
 * through the engine's service, whose value is shared by everyone who asks for it during a run and
 * starts afresh with the next run.
 */
#include "engine/device/DeviceInfo.h"
#include "engine/device/NetworkReachability.h"

#include <gtest/gtest.h>

#include <map>

#include "harness/EngineFixture.h"

namespace engine {
namespace {

TEST(DeviceInfoTest, LocaleNamesGiveTheLanguage)
{
    // Only the part before "_", "." or "@" decides, in any letter case, and it has to match as a
    // whole: "jav_ID" starts with "ja" but is not Japanese.
    const std::vector<std::pair<std::string, SystemLanguage>> cases = {
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"ja", SystemLanguage::Japanese},
        {"JA_jp", SystemLanguage::Japanese},
        {"ja_JP@modifier", SystemLanguage::Japanese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"zh_CN.GB2312", SystemLanguage::Chinese},
        {"de_DE", SystemLanguage::Other},
        {"jav_ID", SystemLanguage::Other}, // Javanese, not Japanese
        {"C", SystemLanguage::Other},
        {"POSIX", SystemLanguage::Other},
        {"C.UTF-8", SystemLanguage::Other},
        {"", SystemLanguage::Other},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(DeviceInfo::LanguageFromLocale(locale), language) << locale;
}

TEST(DeviceInfoTest, LocaleVariablesAreReadInPosixPrecedence)
{
    // The variables are tried in the order LC_ALL, LC_MESSAGES, LANG, and an empty value counts as
    // unset. With LC_ALL and LC_MESSAGES empty, LANG "ja_JP.UTF-8" decides; with LC_ALL "en_GB"
    // the same LANG is not reached.
    struct Case {
        std::map<std::string, std::string> env;
        SystemLanguage expected;
    };
    const std::vector<Case> cases = {
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US"}, {"LANG", "en_US"}}, SystemLanguage::Japanese},
        {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US"}}, SystemLanguage::Japanese},
        {{{"LANG", "ja_JP.UTF-8"}}, SystemLanguage::Japanese},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}}, SystemLanguage::Japanese},
        {{{"LC_ALL", "en_GB"}, {"LANG", "ja_JP.UTF-8"}}, SystemLanguage::English},
        {{}, SystemLanguage::Other},
    };
    for (const Case& c : cases) {
        // Stands in for the process environment, so the result does not depend on the machine. A
        // missing name gives nullopt, which is distinct from a name set to an empty value.
        const auto lookup = [&](const char* name) -> std::optional<std::string> {
            const auto it = c.env.find(name);
            if (it == c.env.end())
                return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(DeviceInfo::LanguageFromEnvironment(lookup), c.expected);
    }
}

TEST(DeviceInfoTest, DescribesThisMachineAndTakesOverrides)
{
    DeviceInfo info;
    EXPECT_EQ(info.AppVersion(), MARQUET_VERSION);
    // Model and system name differ between machines, so they can only be checked for being
    // present.
    EXPECT_FALSE(info.Model().empty());
    EXPECT_FALSE(info.OperatingSystem().empty());

    info.SetModel("Handset 7");
    info.SetOperatingSystem("PhoneOS 14");
    info.SetAppVersion("1.2.3");
    info.SetSystemLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(info.Model(), "Handset 7");
    EXPECT_EQ(info.OperatingSystem(), "PhoneOS 14");
    EXPECT_EQ(info.AppVersion(), "1.2.3");
    EXPECT_EQ(info.SystemLanguage(), SystemLanguage::Japanese);
}

class ReachabilityTest : public testing::EngineFixture {};

TEST_F(ReachabilityTest, ReachableByLocalAreaUntilSetOtherwise)
{
    auto& reachability = engine().Service<NetworkReachability>();
    EXPECT_EQ(reachability.Current(), Reachability::ViaLocalArea);
    EXPECT_TRUE(reachability.IsReachable());

    reachability.Set(Reachability::ViaCarrier);
    // Asks the engine again instead of using the reference above, which shows that the setting
    // lives in the shared service.
    EXPECT_TRUE(engine().Service<NetworkReachability>().IsReachable());
    reachability.Set(Reachability::NotReachable);
    EXPECT_FALSE(engine().Service<NetworkReachability>().IsReachable());
}

TEST(ReachabilityFreshRunTest, EachRunStartsReachable)
{
    {
        // The inner scope ends this run, with its changed setting, before the next one is made.
        testing::TestRuntime run;
        run.engine().Service<NetworkReachability>().Set(Reachability::NotReachable);
    }
    testing::TestRuntime next;
    EXPECT_TRUE(next.engine().Service<NetworkReachability>().IsReachable());
}

} // namespace
} // namespace engine
