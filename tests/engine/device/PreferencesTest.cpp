/*
 * Checks the string store kept as a JSON file and its in-memory counterpart. Changes collect in
 * the object and reach the file on Save or, failing that, when the object is destroyed; if nothing
 * changed, nothing is written. Tests put each store in its own scope so that the next one has to
 * read from disk. Files that cannot be read count as empty but are not overwritten until a value
 * is set.
 */
#include "engine/device/JsonFilePreferences.h"
#include "engine/device/MemoryPreferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"
#include "harness/EngineFixture.h"

namespace engine {
namespace {

class PreferencesTest : public testing::EngineFixture {
protected:
    std::filesystem::path File() const { return rt->dataDir() / "preferences.json"; }

    // Binary mode keeps the bytes as given, and the temporary stream is closed before the function
    // returns.
    void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

    std::string ReadFile() const
    {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndReload)
{
    {
        JsonFilePreferences prefs;
        EXPECT_FALSE(prefs.HasKey("userId"));
        EXPECT_EQ(prefs.GetString("userId"), "");
        EXPECT_EQ(prefs.GetString("userId", "none"), "none");
        prefs.SetString("userId", "0123456789abcdef0123456789abcdef");
        prefs.SetString("name", "店長");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        EXPECT_EQ(prefs.Get("userId"), "0123456789abcdef0123456789abcdef");
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(prefs.Path(), File());
    }
    JsonFilePreferences reread;
    EXPECT_EQ(reread.GetString("userId"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(reread.GetString("name"), "店長");
    EXPECT_FALSE(reread.HasKey("gone"));
    // Compares parsed values, so key order and spacing in the file do not matter; the deleted key
    // must be absent.
    EXPECT_EQ(nlohmann::json::parse(ReadFile()),
              (nlohmann::json{{"name", "店長"}, {"userId", "0123456789abcdef0123456789abcdef"}}));
}

TEST_F(PreferencesTest, UnsavedChangesAreWrittenWhenTheStoreGoesAway)
{
    {
        JsonFilePreferences prefs;
        // There is no Save here: the closing brace destroys the store, and that writes the change.
        prefs.SetString("userId", "abc");
    }
    EXPECT_EQ(JsonFilePreferences().GetString("userId"), "abc");
}

TEST_F(PreferencesTest, NothingIsWrittenWithoutAChange)
{
    JsonFilePreferences prefs;
    EXPECT_EQ(prefs.GetString("userId"), "");
    // Deleting a key that is not there is no change, so Save succeeds without creating a file.
    prefs.DeleteKey("userId");
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(PreferencesTest, UnreadableFileReadsAsEmptyAndStaysUntilASet)
{
    // The last entry states its length of 4 because it contains a zero byte, where a plain C
    // string would end.
    const std::vector<std::string> broken = {
        "{\"userId\": \"abc\"",  // cut short
        "not json at all",
        "[\"userId\", \"abc\"]", // not an object
        std::string("\xff\xfe\x00\x01", 4),
    };
    for (const std::string& content : broken) {
        SCOPED_TRACE(content);
        WriteFile(content);
        {
            JsonFilePreferences prefs;
            EXPECT_FALSE(prefs.HasKey("userId"));
            prefs.DeleteKey("userId");
            EXPECT_TRUE(prefs.Save());
        }
        // Neither the Save nor the end of the store above touched the file, so damaged content is
        // still there for someone to recover.
        EXPECT_EQ(ReadFile(), content) << "left as found";

        {
            JsonFilePreferences prefs;
            // Setting a value is a real change, and the damaged content is then replaced as a
            // whole.
            prefs.SetString("userId", "new");
            EXPECT_TRUE(prefs.Save());
        }
        EXPECT_EQ(nlohmann::json::parse(ReadFile()), (nlohmann::json{{"userId", "new"}}));
    }
}

TEST_F(PreferencesTest, OnlyStringValuesAreRead)
{
    WriteFile(R"({"userId": "abc", "count": 3, "flag": true, "nested": {"a": "b"}, "none": null})");
    JsonFilePreferences prefs;
    EXPECT_EQ(prefs.GetString("userId"), "abc");
    // Values of other types are treated as missing keys and not turned into text; they do not stop
    // the string beside them from being read.
    for (const char* key : {"count", "flag", "nested", "none"})
        EXPECT_FALSE(prefs.HasKey(key)) << key;
}

TEST_F(PreferencesTest, FailedWriteReportsFalseAndKeepsTheChangePending)
{
    // The parent folder does not exist, and Save reports that as a failure instead of creating it.
    JsonFilePreferences prefs(rt->dataDir() / "no-such-folder" / "preferences.json");
    prefs.SetString("userId", "abc");
    EXPECT_FALSE(prefs.Save());
    std::filesystem::create_directories(rt->dataDir() / "no-such-folder");
    // No value is set again in between, so this Save can only write the change kept from the
    // failed attempt.
    EXPECT_TRUE(prefs.Save());
    // The first store is still alive here, so the value comes from its Save and not from its
    // destructor.
    EXPECT_EQ(JsonFilePreferences(rt->dataDir() / "no-such-folder" / "preferences.json").GetString("userId"), "abc");
}

TEST(MemoryPreferencesTest, BehavesAsAStoreAndCountsSaves)
{
    MemoryPreferences prefs;
    prefs.SetString("userId", "abc");
    prefs.SetString("userId", "def");
    EXPECT_EQ(prefs.GetString("userId"), "def");
    prefs.DeleteKey("userId");
    EXPECT_FALSE(prefs.HasKey("userId"));
    EXPECT_TRUE(prefs.Save());
    // Setting and deleting do not count; the one explicit Save does.
    EXPECT_EQ(prefs.SaveCount(), 1);
}

} // namespace
} // namespace engine
