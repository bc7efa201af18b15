/*
 * Proves that saving preferences or the notification schedule puts a new file in place of the old
 * one. Each table row pairs a file name with two writers. The loop runs the first writer, links
 * its result as "before", runs the second and compares what the two names lead to. Each writer
 * makes its own store object, so the second one starts from what the first left in the data
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "engine/device/DesktopLocalNotifications.h"
#include "engine/device/JsonFilePreferences.h"
#include "harness/EngineFixture.h"

namespace engine {
namespace {

class DataFileReplacementTest : public testing::EngineFixture {
protected:
    static std::string ReadAll(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(rt->dataDir()))
            names.insert(entry.path().filename().string());
        return names;
    }
};

// A rewrite in place would show through a hard link taken before the write (and a crash in the
// middle would leave the file torn); a new file renamed over the old one leaves the link alone.
TEST_F(DataFileReplacementTest, PreferencesAndScheduleAreReplacedNeverRewrittenInPlace)
{
    struct Case {
        const char* file;
        std::function<void()> first;
        std::function<void()> second;
    };
    const Case cases[] = {
        {JsonFilePreferences::FileName,
         [] {
             JsonFilePreferences prefs;
             prefs.SetString("userId", "first");
             ASSERT_TRUE(prefs.Save());
         },
         [] {
             JsonFilePreferences prefs;
             prefs.SetString("userId", "second");
             ASSERT_TRUE(prefs.Save());
         }},
        {DesktopLocalNotifications::FileName,
         [] { DesktopLocalNotifications().Schedule("a", "", "first", TimeSpan::FromHours(1), "channel_default"); },
         [] { DesktopLocalNotifications().Schedule("b", "", "second", TimeSpan::FromHours(1), "channel_default"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path file = rt->dataDir() / c.file;
        const std::filesystem::path before = rt->dataDir() / "before";
        c.first();
        const std::string old = ReadAll(file);
        ASSERT_NE(old.find("first"), std::string::npos);
        // The link needs an existing file, so it can only be made after the first write.
        std::filesystem::create_hard_link(file, before);

        c.second();
        EXPECT_EQ(ReadAll(before), old);
        EXPECT_NE(ReadAll(file).find("second"), std::string::npos);
        // Tells whether both names still lead to one file, which differing text alone would not
        // settle.
        EXPECT_FALSE(std::filesystem::equivalent(file, before));
        // Compares the whole folder listing, so a leftover file fails the test whatever its name.
        EXPECT_EQ(Names(), (std::set<std::string>{c.file, "before"})) << "no temporary left behind";
        // Both names must go before the next row: create_hard_link throws if "before" exists, and
        // the listing expects exactly two entries.
        std::filesystem::remove(before);
        std::filesystem::remove(file);
    }
}

} // namespace
} // namespace engine
