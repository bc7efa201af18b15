/*
 * Runs whole-file writes, reads and copies against a real directory that each test creates for
 * itself. Results are checked by reading the file back and, in several tests, by comparing the
 * full set of names in the folder, so a leftover temporary fails the test just as wrong content
 * does. The flush switch outlives a single test, so the test that turns it off must turn it on
 * again.
 */
#include "engine/storage/AtomicFile.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace engine {
namespace {

using storage_test::TempFolder;

std::set<std::string> Only(std::initializer_list<std::string> names) { return std::set<std::string>(names); }

TEST(AtomicFile, WritesReplacesAndLeavesNoTemporary) {
    TempFolder dir;
    // The explicit length 5 keeps the embedded zero byte; built from the literal alone, the string
    // would end after "a".
    const std::string binary("a\0b\xff\n", 5);
    for (bool flush : {true, false}) {
        ASSERT_TRUE(AtomicFile::Write(dir / "f.dat", "first", flush));
        EXPECT_EQ(AtomicFile::Read(dir / "f.dat"), "first");
        ASSERT_TRUE(AtomicFile::Write(dir / "f.dat", binary, flush));
        EXPECT_EQ(AtomicFile::Read(dir / "f.dat"), binary);
        // An empty write must leave an existing, empty file: Read then gives an empty string,
        // which is not equal to nullopt.
        ASSERT_TRUE(AtomicFile::Write(dir / "f.dat", "", flush));
        EXPECT_EQ(AtomicFile::Read(dir / "f.dat"), "");
        EXPECT_EQ(dir.Names(), Only({"f.dat"}));
    }
}

TEST(AtomicFile, WriteWorksWithTheFlushSwitchOff) {
    TempFolder dir;
    AtomicFile::SetFlushEnabled(false);
    bool ok = AtomicFile::Write(dir / "f.dat", "x");
    // The switch goes back on before any check, so later tests start with flushing enabled
    // whatever the result was.
    AtomicFile::SetFlushEnabled(true);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(AtomicFile::FlushEnabled());
    EXPECT_EQ(AtomicFile::Read(dir / "f.dat"), "x");
}

TEST(AtomicFile, FailedWriteReportsAndLeavesNothing) {
    TempFolder dir;
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(dir / "missing" / "f.dat", "x", true, &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;

    // The target is a folder: the rename fails, and the temporary must not stay behind.
    std::filesystem::create_directory(dir / "taken");
    std::filesystem::create_directory(dir / "taken" / "inside");
    error.clear();
    EXPECT_FALSE(AtomicFile::Write(dir / "taken", "x", true, &error));
    EXPECT_FALSE(error.empty());
    // "inside" is not expected here because Names lists just the top level of the folder.
    EXPECT_EQ(dir.Names(), Only({"taken"}));
}

TEST(AtomicFile, ReadGivesNothingForMissingOrNonRegularFiles) {
    TempFolder dir;
    std::string error;
    EXPECT_EQ(AtomicFile::Read(dir / "none", &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(AtomicFile::Read(dir.Path()), std::nullopt);
}

TEST(AtomicFile, CopyIsAWholeFileWrite) {
    TempFolder dir;
    ASSERT_TRUE(AtomicFile::Write(dir / "a", "content"));
    ASSERT_TRUE(AtomicFile::Write(dir / "b", "old"));
    EXPECT_TRUE(AtomicFile::Copy(dir / "a", dir / "b"));
    EXPECT_EQ(AtomicFile::Read(dir / "b"), "content");
    // A missing source leaves the target as it was.
    EXPECT_FALSE(AtomicFile::Copy(dir / "none", dir / "b"));
    EXPECT_EQ(AtomicFile::Read(dir / "b"), "content");
    EXPECT_EQ(dir.Names(), Only({"a", "b"}));
}

} // namespace
} // namespace engine
