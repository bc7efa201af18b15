/*
 * Puts a SaveFileStore in front of files that are missing, damaged, oversized, locked or replaced
 * by a folder, and checks both the status it reports and what it leaves alone. The table tests lay
 * out the disk, snapshot it, give the store a marker entry under "kept", run one operation and
 * then compare disk, message and keys. A failed operation must leave the file and the copy in
 * memory as they were. The last test covers the clean-up that runs when a store is constructed, so
 * its files have to be in place before that.
 */
#include "engine/storage/SaveFileStore.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "FileFaults.h"
#include "TempFolder.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

using storage_test::TempFolder;
using Status = SaveFileStore::Status;

// The single top-level key "a.dat" is what the tests look for after a successful load, because it
// cannot be confused with the "kept" entry they put in beforehand.
StoreContainer Saved(int32_t n) {
    StoreContainer record;
    record.Add("n", n);
    StoreContainer root;
    root.Add("a.dat", record);
    return root;
}

// Valid up to its last byte, but three braces are still open when the text ends, so it stands for
// a file that was cut short.
const std::string kDamaged = "{\"a.dat\": {\"container\": {\"n\": 1";

// What is at a path: its bytes, "<folder>", or nothing.
std::optional<std::string> What(const std::filesystem::path& path) {
    // The folder test comes first because exists() is also true for a folder, which would then be
    // read as a file. A missing path makes is_directory return false, so it falls through to the
    // next check.
    if (std::filesystem::is_directory(path)) return "<folder>";
    if (!std::filesystem::exists(path)) return std::nullopt;
    return AtomicFile::Read(path);
}

class SaveFileStoreFault : public ::testing::Test {
protected:
    // Has to be declared before the two paths: members are initialised in declaration order, and
    // both paths are built from it.
    TempFolder _dir;
    std::filesystem::path _file = _dir / "bundle.dat";
    std::filesystem::path _backup = _dir / "bundle.dat.bak";

    void Put(const std::filesystem::path& path, const std::string& bytes) {
        // A failed ASSERT returns from this helper only. The calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(AtomicFile::Write(path, bytes, false));
    }
};

// Only content that was read may be called damaged; a file that could not be read is something else.
TEST_F(SaveFileStoreFault, LoadTellsAFileThatCannotBeReadFromADamagedOne) {
    const std::string good = SaveFileStore::Encode(Saved(5));
    struct Case {
        const char* what;
        std::function<void()> make;                              // lays out the file
        std::function<void(const std::function<void()>&)> during; // runs the load under the fault
        Status expected;
        const char* cause; // in the message
    };
    // Guards, not shared pointers: nothing new may be looked up while no descriptor is free (the
    // sanitizers need one to check a type they have not seen).
    auto none = [](const std::function<void()>& load) { load(); };
    // Each row separates laying out the file from running the load, so the fault is active during
    // the load alone and never hinders the preparation.
    const Case cases[] = {
        {"whole", [&] { Put(_file, good); }, none, Status::Success, ""},
        {"missing", [] {}, none, Status::NotFound, "no file"},
        {"damaged", [&] { Put(_file, kDamaged); }, none, Status::Unreadable, "bundle.dat"},
        {"a folder in its place", [&] { std::filesystem::create_directory(_file); }, none, Status::ReadError,
         "not a regular file"},
        {"no free descriptor", [&] { Put(_file, good); },
         [](const std::function<void()>& load) {
             // Lives until the lambda returns. The limit is lifted by then, so the checks that
             // follow can open files again.
             storage_test::NoFreeDescriptor fault;
             load();
         }, Status::ReadError, "Too many open files"},
        {"no permission", [&] { Put(_file, good); }, [&](const std::function<void()>& load) {
             storage_test::NoAccess fault(_file);
             load();
         },
         Status::ReadError, "Permission denied"},
        {"one byte over the bound",
         [&] { storage_test::MakeSparseFile(_file, SaveFileStore::MaxFileBytes + 1); }, none, Status::TooLarge,
         "more than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one path and may leave a folder there, so remove_all is used; it also
        // accepts a path that does not exist.
        std::filesystem::remove_all(_file);
        c.make();
        const auto before = What(_file);
        SaveFileStore store(_file);
        // Marks the copy in memory: a successful load replaces it, a failed one must leave it as
        // the sole key.
        store.Put("kept", true);
        // Declared outside the lambda so that it outlives the fault and can be examined once the
        // guard is gone.
        SaveFileStore::Result result;
        c.during([&] { result = store.Load(); });
        EXPECT_EQ(result.status, c.expected) << result.message;
        // An empty cause is found at position 0 of any string, so the successful row passes here
        // whatever its message says.
        EXPECT_NE(result.message.find(c.cause), std::string::npos) << result.message;
        if (c.expected == Status::Success) {
            EXPECT_EQ(store.Keys(), std::vector<std::string>{"a.dat"});
        } else {
            EXPECT_EQ(store.Keys(), std::vector<std::string>{"kept"}) << "a failed load keeps the copy";
            EXPECT_NE(result.message.find("bundle.dat"), std::string::npos) << result.message;
        }
        // Loading only reads: even a damaged or oversized file must still be there unchanged
        // afterwards.
        EXPECT_EQ(What(_file), before);
    }
}

// Tests both sides of the limit with otherwise valid JSON, so size is the only ground for refusal.
// The first text has 7 bytes before the padding and 2 after it, MaxFileBytes + 9 in all.
TEST_F(SaveFileStoreFault, DecodeRefusesMoreThanTheBoundWithoutParsing) {
    StoreContainer out;
    std::string big = "{\"a\": \"";
    big.append(SaveFileStore::MaxFileBytes, 'x');
    big += "\"}";
    EXPECT_EQ(SaveFileStore::Decode(big, out).status, Status::TooLarge);
    EXPECT_TRUE(out.Empty());
    // Cuts the closing quote and brace along with some padding. Putting those 2 bytes back gives a
    // valid text of exactly MaxFileBytes.
    big.resize(SaveFileStore::MaxFileBytes - 2);
    big += "\"}";
    EXPECT_TRUE(SaveFileStore::Decode(big, out).Ok()) << "the bound itself is allowed";
}

// The backup replaces the file only when it reads, and only when it can be written whole.
TEST_F(SaveFileStoreFault, RestoreFromBackupPutsBackOnlyABackupThatReads) {
    const std::string good = SaveFileStore::Encode(Saved(1));
    struct Case {
        const char* what;
        std::optional<std::string> backup;
        bool blockTheFile; // a folder with content in the file's place: no file can be put there
        Status expected;
    } cases[] = {
        {"no backup", std::nullopt, false, Status::NotFound},
        {"damaged backup", kDamaged, false, Status::Unreadable},
        {"backup that reads", good, false, Status::Success},
        {"backup that reads, file cannot be written", good, true, Status::WriteError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(_file);
        std::filesystem::remove_all(_backup);
        if (c.blockTheFile) {
            std::filesystem::create_directories(_file / "inside");
        } else {
            // Differs from every backup in the table, so a restore that wrote anything to the file
            // would show up in the comparison with fileBefore.
            Put(_file, "damaged");
        }
        if (c.backup) Put(_backup, *c.backup);
        const auto fileBefore = What(_file);
        SaveFileStore store(_file);
        store.Put("kept", true);
        const auto result = store.RestoreFromBackup();
        EXPECT_EQ(result.status, c.expected) << result.message;
        // Covers both kinds of row: with no backup each side is nullopt, so none may have been
        // created; otherwise the backup must survive the restore byte for byte.
        EXPECT_EQ(What(_backup), c.backup);
        if (c.expected == Status::Success) {
            EXPECT_EQ(What(_file), c.backup);
            // A successful restore also refreshes the copy in memory: "kept" is gone without a
            // separate Load.
            EXPECT_EQ(store.Keys(), std::vector<std::string>{"a.dat"});
            EXPECT_TRUE(store.FileReads());
        } else {
            EXPECT_FALSE(result.message.empty());
            EXPECT_EQ(What(_file), fileBefore);
            EXPECT_EQ(store.Keys(), std::vector<std::string>{"kept"});
        }
    }
}

TEST_F(SaveFileStoreFault, FileReadsFollowsTheFileOnDisk) {
    SaveFileStore store(_file);
    EXPECT_FALSE(store.FileReads()) << "no file";
    store.Put("a.dat", Saved(1));
    ASSERT_TRUE(store.Store());
    EXPECT_TRUE(store.FileReads());

    // Goes through AtomicFile, so the store is not told. An answer remembered from the last Store
    // would still be true here and fail the next check.
    Put(_file, kDamaged); // replaced behind the store's back
    EXPECT_FALSE(store.FileReads());
    ASSERT_TRUE(store.WriteBytes(SaveFileStore::Encode(Saved(2))));
    EXPECT_TRUE(store.FileReads()) << "unchecked bytes are read to tell";
    ASSERT_TRUE(store.WriteBytes("raw"));
    EXPECT_FALSE(store.FileReads());
    // Truncates the existing file and extends it to one byte past the limit.
    storage_test::MakeSparseFile(_file, SaveFileStore::MaxFileBytes + 1);
    EXPECT_FALSE(store.FileReads());
    // The file has to go first, since a folder cannot be created at a path that a file occupies.
    std::filesystem::remove(_file);
    std::filesystem::create_directory(_file);
    EXPECT_FALSE(store.FileReads());
}

// Leftovers of writes killed before their rename go when the store opens; nothing else does.
TEST(SaveFileStoreSweep, OpeningRemovesOnlyOurOwnTemporaries) {
    // The link's target lives in a second folder so that it does not appear in the listing of the
    // first.
    TempFolder dir;
    TempFolder outside;
    // The last name belongs to the backup's own writes, so opening the store cleans up after both
    // files. "XXXXXX" counts too, as X is among the letters mkstemp may pick.
    const std::set<std::string> ours = {".bundle.dat.tmp.a1B2c3", ".bundle.dat.tmp.XXXXXX", ".bundle.dat.bak.tmp.009zZq"};
    const std::set<std::string> kept = {
        "bundle.dat",
        "bundle.dat.bak",
        "bundle.dat.tmp.a1B2c3",     // no leading dot
        ".bundle.dat.tmp.a1B2c",     // five letters
        ".bundle.dat.tmp.a1B2c3d",   // seven
        ".bundle.dat.tmp.a1B-c3",    // not one of mkstemp's letters
        ".bundle.dat.tmp.a1B2c3.x",
        ".other.dat.tmp.a1B2c3",     // another file's
        ".bundle.datx.tmp.a1B2c3",
        ".bundle.dat.bak.bak.tmp.a1B2c3",
        "notes.txt",
    };
    for (const auto& name : ours) ASSERT_TRUE(AtomicFile::Write(dir / name, "partial", false));
    for (const auto& name : kept) ASSERT_TRUE(AtomicFile::Write(dir / name, "x", false));
    // A folder and a link named like a temporary are not ours to remove, nor what the link points at.
    std::filesystem::create_directories(dir / ".bundle.dat.tmp.DIR123" / "inside");
    ASSERT_TRUE(AtomicFile::Write(outside / "target", "precious", false));
    std::filesystem::create_symlink(outside / "target", dir / ".bundle.dat.tmp.LINK99");
    std::filesystem::create_directory(dir / "sub");
    ASSERT_TRUE(AtomicFile::Write(dir / "sub" / ".bundle.dat.tmp.a1B2c3", "x", false));

    std::set<std::string> expected = kept;
    expected.insert({".bundle.dat.tmp.DIR123", ".bundle.dat.tmp.LINK99", "sub"});
    {
        // Constructing the store is enough to trigger the sweep; no Load or Store is called.
        SaveFileStore store(dir / "bundle.dat");
        EXPECT_EQ(dir.Names(), expected);
    }
    EXPECT_EQ(AtomicFile::Read(outside / "target"), "precious");
    EXPECT_TRUE(std::filesystem::exists(dir / "sub" / ".bundle.dat.tmp.a1B2c3")) << "only the file's own folder";
    // The opening above has already removed what there was. The folder and the link with matching
    // names are still present, so the 0 also shows that they are not counted.
    EXPECT_EQ(SaveFileStore::SweepTemporaries(dir / "bundle.dat"), 0);
    // A folder that does not exist gives 0 instead of an exception.
    EXPECT_EQ(SaveFileStore::SweepTemporaries(dir / "missing-folder" / "bundle.dat"), 0);
}

} // namespace
} // namespace engine
