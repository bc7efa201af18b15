#include "data/save/SaveDataBundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "data/save/SampleRecord.h"
#include "data/save/serializer/SaveDataSerializerFactory.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFileStore.h"
#include "harness/EngineFixture.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using SaveValue::SaveValueContainer;
using testing_support::SampleRecord;

// A bundle of two records over the game's serializer, in the test's data folder.
class SaveDataBundleTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MakeBundle();
    }

    void MakeBundle() {
        bundle.reset();
        first = std::make_unique<SampleRecord>("first.dat");
        second = std::make_unique<SampleRecord>("second.dat");
        bundle = std::make_unique<SaveDataBundle>(Serializer::SaveDataSerializerFactory::Create(), "bundle.dat");
        bundle->Add(*first);
        bundle->Add(*second);
    }

    static std::filesystem::path File() { return engine::DataFolder::Path() / "bundle.dat"; }
    static std::filesystem::path Backup() { return engine::DataFolder::Path() / "bundle.dat.bak"; }
    static std::optional<std::string> Bytes(const std::filesystem::path& path) { return engine::AtomicFile::Read(path); }
    static void Put(const std::filesystem::path& path, const std::string& bytes) {
        ASSERT_TRUE(engine::AtomicFile::Write(path, bytes, false));
    }

    // Writes a file whose first record holds `count` and `name`.
    void SaveWith(int count, const std::string& name) {
        first->count.Set(count);
        first->name.Set(name);
        ASSERT_TRUE(bundle->SaveAll(true));
    }

    std::unique_ptr<SampleRecord> first;
    std::unique_ptr<SampleRecord> second;
    std::unique_ptr<SaveDataBundle> bundle;
};

TEST_F(SaveDataBundleTest, FirstRunReadsNothingAndTheFirstSaveCreatesTheFile) {
    first->count.Set(42);
    EXPECT_EQ(bundle->LoadAll(), SaveDataReadCondition::Failed);
    EXPECT_EQ(first->count.Value(), 42) << "a failed read keeps the records as they are";
    EXPECT_FALSE(std::filesystem::exists(File()));

    ASSERT_TRUE(bundle->SaveAll(true));
    engine::StoreContainer content;
    ASSERT_TRUE(engine::SaveFileStore::Decode(*Bytes(File()), content).Ok());
    EXPECT_EQ(content.Keys(), (std::vector<std::string>{"first.dat", "second.dat"}));
    EXPECT_EQ(content.GetIf<engine::StoreContainer>("first.dat")->Get<int32_t>("cnt"), 42);
}

TEST_F(SaveDataBundleTest, ReadConditionsOfFileAndBackup) {
    SaveWith(1, "old");
    SaveWith(2, "new"); // the backup now holds the first save
    const std::string good = *Bytes(File());
    const std::string older = *Bytes(Backup());
    const std::string unreadable = "{\"first.dat\": {\"container\": {\"cnt\": 3";
    const std::string folder = "<folder>"; // a folder in the file's place: there, but it cannot be read

    struct Case {
        const char* what;
        std::optional<std::string> file, backup;
        SaveDataReadCondition expected;
        int count; // what the first record holds afterwards (7 = kept its own)
        std::optional<std::string> fileAfter;
    } cases[] = {
        {"readable file", good, older, SaveDataReadCondition::Success, 2, good},
        {"only the backup", std::nullopt, older, SaveDataReadCondition::Restored, 1, older},
        {"unreadable file, readable backup", unreadable, older, SaveDataReadCondition::Restored, 1, older},
        {"neither", std::nullopt, std::nullopt, SaveDataReadCondition::Failed, 7, std::nullopt},
        // Whatever was not read stays as it was, the backup too.
        {"unreadable file, no backup", unreadable, std::nullopt, SaveDataReadCondition::Unread, 7, unreadable},
        {"both unreadable", unreadable, "garbage", SaveDataReadCondition::Unread, 7, unreadable},
        {"no file, unreadable backup", std::nullopt, "garbage", SaveDataReadCondition::Unread, 7, std::nullopt},
        {"file that cannot be read, readable backup", folder, older, SaveDataReadCondition::Unread, 7, folder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(File());
        std::filesystem::remove(Backup());
        if (c.file == folder) std::filesystem::create_directories(File() / "inside");
        else if (c.file) Put(File(), *c.file);
        if (c.backup) Put(Backup(), *c.backup);
        MakeBundle(); // a fresh start, with no in-memory copy of an earlier read
        first->count.Set(7);
        EXPECT_EQ(bundle->LoadAll(), c.expected);
        EXPECT_EQ(first->count.Value(), c.count);
        EXPECT_EQ(std::filesystem::is_directory(File()) ? folder : Bytes(File()), c.fileAfter);
        EXPECT_EQ(Bytes(Backup()), c.backup);
    }
    std::filesystem::remove_all(File());
}

TEST_F(SaveDataBundleTest, AfterAFailedReadTheNextSaveReplacesTheFile) {
    Put(File(), "not a save file");
    first->count.Set(9);
    EXPECT_EQ(bundle->LoadAll(), SaveDataReadCondition::Unread);
    first->count.Set(10);
    ASSERT_TRUE(bundle->SaveAll(false));
    EXPECT_FALSE(std::filesystem::exists(Backup())) << "a file that does not read never becomes the backup";
    MakeBundle();
    EXPECT_EQ(bundle->LoadAll(), SaveDataReadCondition::Success);
    EXPECT_EQ(first->count.Value(), 10);
}

// A good backup is the last whole save while the file does not read: no write may replace it by
// the damaged file, whether the save writes records or raw bytes.
TEST_F(SaveDataBundleTest, AFileThatDoesNotReadNeverReplacesTheBackup) {
    SaveWith(1, "whole");
    SaveWith(2, "newer");
    const std::string whole = *Bytes(Backup());
    for (bool raw : {false, true}) {
        SCOPED_TRACE(raw ? "raw write" : "record write");
        Put(Backup(), whole);
        Put(File(), "damaged after the load");
        if (raw) {
            EXPECT_TRUE(bundle->WriteBytes(engine::SaveFileStore::Encode(engine::StoreContainer())));
        } else {
            EXPECT_TRUE(bundle->SaveAll(true));
        }
        EXPECT_EQ(Bytes(Backup()), whole);
        // The next write finds a file that reads, and backs it up as usual.
        const std::string written = *Bytes(File());
        EXPECT_TRUE(bundle->SaveAll(true));
        EXPECT_EQ(Bytes(Backup()), written);
    }
    const std::vector<std::string> errors = rt->TakeErrors();
    ASSERT_EQ(errors.size(), 2u) << "each kept backup is reported, once";
    for (const std::string& error : errors) EXPECT_NE(error.find("bundle.dat.bak' is kept"), std::string::npos) << error;
}

TEST_F(SaveDataBundleTest, ARecordTheFileLacksKeepsItsValues) {
    SaveWith(3, "saved");
    // Drop the second record's entry and make the first's a plain value instead of a container.
    engine::StoreContainer content;
    ASSERT_TRUE(engine::SaveFileStore::Decode(*Bytes(File()), content).Ok());
    engine::StoreContainer edited;
    edited.Add("first.dat", int32_t{5});
    Put(File(), engine::SaveFileStore::Encode(edited));

    MakeBundle();
    first->count.Set(77);
    second->name.Set("mine");
    EXPECT_EQ(bundle->LoadAll(), SaveDataReadCondition::Success);
    EXPECT_EQ(first->count.Value(), 77);
    EXPECT_EQ(second->name.Value(), "mine");

    // Within a record's entry, missing keys take their defaults.
    engine::StoreContainer partial;
    engine::StoreContainer record;
    record.Add("name", std::string("x"));
    partial.Add("first.dat", record);
    Put(File(), engine::SaveFileStore::Encode(partial));
    MakeBundle();
    first->count.Set(77);
    bundle->LoadAll();
    EXPECT_EQ(first->count.Value(), 5);
    EXPECT_EQ(first->name.Value(), "x");
}

TEST_F(SaveDataBundleTest, UnforcedSaveWithNothingChangedWritesNothing) {
    SaveWith(4, "a");
    bundle->LoadAll();
    // Mark the file so any rewrite shows, and take the backup away.
    std::filesystem::remove(Backup());
    const std::string marked = engine::SaveFileStore::Encode(engine::StoreContainer());
    Put(File(), marked);
    const auto stamp = std::filesystem::last_write_time(File());

    EXPECT_TRUE(bundle->SaveAll(false));
    EXPECT_EQ(Bytes(File()), marked);
    EXPECT_EQ(std::filesystem::last_write_time(File()), stamp);
    EXPECT_FALSE(std::filesystem::exists(Backup()));

    second->flag.Set(true); // the value it has: still nothing changed
    EXPECT_TRUE(bundle->SaveAll(false));
    EXPECT_EQ(Bytes(File()), marked);

    EXPECT_TRUE(bundle->SaveAll(true));
    EXPECT_NE(Bytes(File()), marked);
    EXPECT_EQ(Bytes(Backup()), marked);

    second->flag.Set(false);
    Put(File(), marked);
    EXPECT_TRUE(bundle->SaveAll(false));
    EXPECT_NE(Bytes(File()), marked) << "a changed record is written";
}

TEST_F(SaveDataBundleTest, TheBackupHoldsTheFileBeforeTheLatestWrite) {
    SaveWith(1, "first");
    const std::string afterFirst = *Bytes(File());
    EXPECT_FALSE(std::filesystem::exists(Backup())) << "nothing to back up before the first save";
    SaveWith(2, "second");
    EXPECT_EQ(Bytes(Backup()), afterFirst);
    const std::string afterSecond = *Bytes(File());
    SaveWith(3, "third");
    EXPECT_EQ(Bytes(Backup()), afterSecond);
}

TEST_F(SaveDataBundleTest, AFailedWriteKeepsTheFileAndTheRecordsStayDirty) {
    SaveWith(1, "kept");
    bundle->LoadAll();
    const std::string before = *Bytes(File());

    // A record whose file name is no valid UTF-8 cannot be stored.
    SampleRecord broken("\xff.dat");
    bundle->Add(broken);
    first->count.Set(2);
    EXPECT_FALSE(bundle->SaveAll(false));
    EXPECT_EQ(Bytes(File()), before);
    EXPECT_TRUE(first->IsUpdated());
}

TEST_F(SaveDataBundleTest, RawBytesAndSingleRecordFiles) {
    EXPECT_EQ(bundle->ReadBytes(), std::nullopt);
    EXPECT_TRUE(bundle->WriteBytes("raw"));
    EXPECT_EQ(bundle->ReadBytes(), "raw");
    // Raw bytes are written as they are; only a file that reads becomes the backup.
    engine::StoreContainer content;
    content.Add("first.dat", engine::StoreContainer());
    const std::string saveFile = engine::SaveFileStore::Encode(content);
    EXPECT_TRUE(bundle->WriteBytes(saveFile));
    EXPECT_FALSE(std::filesystem::exists(Backup()));
    EXPECT_TRUE(bundle->WriteBytes("raw 2"));
    EXPECT_EQ(Bytes(Backup()), saveFile);

    first->count.Set(12);
    EXPECT_TRUE(bundle->Save(*first));
    EXPECT_TRUE(std::filesystem::exists(engine::DataFolder::Path() / "first.dat"));
    SampleRecord other("first.dat");
    other.Initialize();
    EXPECT_TRUE(bundle->Load(other));
    EXPECT_EQ(other.count.Value(), 12);
}

} // namespace
