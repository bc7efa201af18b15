/*
 * Checks how the data folder is chosen: an override, set directly or through the command line,
 * wins over XDG_DATA_HOME, which wins over HOME. The environment and the override belong to the
 * whole process, so the fixture saves both variables before each test and afterwards restores them
 * and clears the override. Tests point the variables into a temporary folder, which keeps created
 * directories away from the user's real data.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace engine {
namespace {

// Puts the environment and the override back as they were.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _xdg = Get("XDG_DATA_HOME");
        _home = Get("HOME");
    }
    void TearDown() override {
        Restore("XDG_DATA_HOME", _xdg);
        Restore("HOME", _home);
        DataFolder::ClearOverride();
    }

    // Copies the value at once, since a later setenv may invalidate the pointer getenv returned.
    // nullopt means unset, which Restore must tell apart from set but empty.
    static std::optional<std::string> Get(const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }

    storage_test::TempFolder _dir;

private:
    std::optional<std::string> _xdg;
    std::optional<std::string> _home;
};

TEST_F(DataFolderTest, DefaultFollowsXdgThenHome) {
    ::setenv("HOME", (_dir / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (_dir / "xdg").c_str(), 1);
    EXPECT_EQ(DataFolder::DefaultPath(), _dir / "xdg" / "marquet");

    // Empty or relative values are not a base directory.
    for (const char* ignored : {"", "relative/data"}) {
        ::setenv("XDG_DATA_HOME", ignored, 1);
        EXPECT_EQ(DataFolder::DefaultPath(), _dir / "home" / ".local" / "share" / "marquet") << ignored;
    }
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::DefaultPath(), _dir / "home" / ".local" / "share" / "marquet");
}

TEST_F(DataFolderTest, PathCreatesTheFolderInUse) {
    ::setenv("XDG_DATA_HOME", (_dir / "xdg").c_str(), 1);
    EXPECT_EQ(DataFolder::Path(), _dir / "xdg" / "marquet");
    EXPECT_TRUE(std::filesystem::is_directory(_dir / "xdg" / "marquet"));

    // Neither "over" nor "deep" exists yet, so Path has to create the parents too.
    DataFolder::SetOverride(_dir / "over" / "deep");
    EXPECT_EQ(DataFolder::Path(), _dir / "over" / "deep");
    EXPECT_TRUE(std::filesystem::is_directory(_dir / "over" / "deep"));

    DataFolder::ClearOverride();
    EXPECT_EQ(DataFolder::Path(), _dir / "xdg" / "marquet");
}

TEST_F(DataFolderTest, ParseArgsTakesTheLastDataDirAndKeepsArgv) {
    ::setenv("XDG_DATA_HOME", (_dir / "xdg").c_str(), 1);
    // These strings must outlive argv, which holds pointers into them.
    const std::string first = (_dir / "one").string();
    const std::string second = (_dir / "two").string();
    const char* argv[] = {"prog", "--data-dir", first.c_str(), "--other", "--data-dir", second.c_str()};
    const char* copy[6];
    std::copy(std::begin(argv), std::end(argv), copy);

    EXPECT_EQ(DataFolder::ParseArgs(6, argv), std::filesystem::path(second));
    EXPECT_EQ(DataFolder::Path(), _dir / "two");
    // Compares pointers, not text: ParseArgs may neither reorder nor replace entries.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(argv[i], copy[i]);
}

TEST_F(DataFolderTest, ParseArgsWithoutAValueChangesNothing) {
    ::setenv("XDG_DATA_HOME", (_dir / "xdg").c_str(), 1);
    const char* none[] = {"prog", "--verbose"};
    // With argc 2 the flag is the last argument, so reading a value after it would run past the
    // array.
    const char* dangling[] = {"prog", "--data-dir"};
    const char* empty[] = {"prog", "--data-dir", ""};
    EXPECT_EQ(DataFolder::ParseArgs(2, none), std::nullopt);
    EXPECT_EQ(DataFolder::ParseArgs(2, dangling), std::nullopt);
    EXPECT_EQ(DataFolder::ParseArgs(3, empty), std::nullopt);
    // Had the empty value been taken as an override, Path would no longer give the XDG folder.
    EXPECT_EQ(DataFolder::Path(), _dir / "xdg" / "marquet");
}

TEST_F(DataFolderTest, RelativeOverrideIsFixedAtTheCurrentDirectory) {
    auto old = std::filesystem::current_path();
    std::filesystem::current_path(_dir.Path());
    DataFolder::SetOverride("saves");
    std::filesystem::current_path(old);
    // The working directory is already back at the old one, so an override resolved only now would
    // give old / "saves" instead.
    EXPECT_EQ(DataFolder::Path(), _dir / "saves");
}

} // namespace
} // namespace engine
