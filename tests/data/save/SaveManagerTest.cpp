/*
 * Runs the game's real save records through the Save facade and checks what ends up in memory, in
 * bundle.dat and in its backup. The first tests pin record order, keys and defaults; the next
 * cover loading, saving, restoring and the hold on saves after a save that could not be read; the
 * last cover the JSON payload that moves a save between devices. Tests mostly compare whole file
 * bytes, so an unwanted write shows even if the values would read the same. Records and folder
 * belong to the current run, and a test that needs a new start calls NextRun and lays its files
 * down afterwards.
 */
#include "data/save/Save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/master/MD.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Base64.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFileStore.h"
#include "foundation/LocalizedString.h"
#include "engine/storage/FileFaults.h"
#include "harness/EngineFixture.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using Korvane::Scripts::MasterData::MD;
using SaveValue::SaveValueContainer;

class SaveManagerTest : public engine::testing::EngineFixture {
protected:
    // A new run in a new data folder; the old run ends first, so its teardown cannot reset the
    // new run's folder.
    void NextRun() {
        rt.reset();
        rt = std::make_unique<engine::testing::TestRuntime>();
    }
    // Asks for the data folder at each call, because NextRun changes it. A path kept from before
    // would point into the old run's folder.
    static std::filesystem::path File() { return engine::DataFolder::Path() / "bundle.dat"; }
    static std::filesystem::path Backup() { return engine::DataFolder::Path() / "bundle.dat.bak"; }
    static std::optional<std::string> Bytes(const std::filesystem::path& path) { return engine::AtomicFile::Read(path); }

    // The records of the first bundle in their saving order, so an index here matches the position
    // of the record's key in the file.
    static const std::vector<ISaveData*>& Records() {
        return SaveDataManager::Instance().SaveDataBundles().front()->SaveDataList();
    }
    // Gives a record's values by key, so that tests can read them without the record's own class.
    static SaveValueContainer Exported(const ISaveData& record) {
        SaveValueContainer container;
        record.ExportTo(container);
        return container;
    }
    static std::vector<SaveValueContainer> ExportedAll() {
        std::vector<SaveValueContainer> all;
        for (const ISaveData* record : Records()) all.push_back(Exported(*record));
        return all;
    }
    // Replaces some of a record's values; the others go back to their defaults.
    template <class... Entries>
    static void SetValues(ISaveData& record, Entries... entries) {
        // The fold adds the entries from left to right. With no entries the container stays empty,
        // and the import then puts the whole record back to its defaults.
        SaveValueContainer container;
        (container.Add(entries.first, entries.second), ...);
        record.ImportFrom(container);
    }
    static engine::StoreContainer FileContent() {
        // A file that is absent is decoded as empty text, so the expectation below handles it
        // rather than the dereference of an empty optional.
        engine::StoreContainer content;
        EXPECT_TRUE(engine::SaveFileStore::Decode(Bytes(File()).value_or(""), content).Ok());
        return content;
    }
};

// The type of the value decides the kind that is stored, and a reader of another kind gets its
// default. Callers therefore write int32_t{1} or int64_t{...} rather than leave the type to the
// literal.
template <class T>
std::pair<std::string, T> Entry(std::string key, T value) {
    return {std::move(key), std::move(value)};
}

TEST_F(SaveManagerTest, RecordsInFileOrderUnderTheirNames) {
    const std::vector<std::string> expected = {
        "player.dat", "store.dat",   "energy.dat", "sales.dat",        "item.dat", "recipe.dat",    "tables.dat",
        "interiors.dat", "bgsale.dat", "letter.dat", "shop.dat",       "making.dat", "stage.dat",   "party.dat",
        "config.dat", "achievements.dat", "log.dat", "tutorials.dat", "reward.dat", "time.dat"};
    std::vector<std::string> names;
    for (const ISaveData* record : Records()) names.push_back(record->FileName());
    EXPECT_EQ(names, expected);

    const std::vector<const ISaveData*> facade = {
        &Save::Player(),        &Save::Store(),       &Save::PlayerEnergy(),  &Save::SalesHolder(),
        &Save::Items(),         &Save::Recipes(),     &Save::StoreTables(),   &Save::StoreInteriors(),
        &Save::BackgroundSale(), &Save::Letters(),    &Save::Shops(),         &Save::ShopMaking(),
        &Save::DungeonStages(), &Save::SoldierStatus(), &Save::Config(),      &Save::Achievements(),
        &Save::Log(),           &Save::Tutorials(),   &Save::RewardBonuses(), &Save::LastUpdatedTime()};
    ASSERT_EQ(facade.size(), Records().size());
    // Compares addresses, not contents: the facade must hand out the very objects the bundle
    // saves. A change made to a separate copy would never reach the file.
    for (std::size_t i = 0; i < facade.size(); ++i) EXPECT_EQ(facade[i], Records()[i]) << expected[i];

    ASSERT_TRUE(Save::DoSave(true));
    EXPECT_EQ(FileContent().Keys(), expected);
}

TEST_F(SaveManagerTest, RecordKeysAndDefaults) {
    const SaveValueContainer store = Exported(Save::Store());
    EXPECT_EQ(store.GetKeys(), (std::vector<std::string>{"rnk", "mny", "ppl", "gem", "tsl", "tbl", "tbs", "scp", "bct",
                                                         "fvp", "fbt", "fct"}));
    // The fallback passed to GetValue differs from the expected value, here 0 against 1, so a key
    // that is absent fails the check instead of passing by chance.
    EXPECT_EQ(store.GetValue<int32_t>("rnk", 0), 1);
    EXPECT_EQ(store.GetValue<int32_t>("mny", 0), 100);
    EXPECT_EQ(store.GetValue<int64_t>("bct", -1), 0) << "durations are 64-bit tick counts";

    const SaveValueContainer tables = Exported(Save::StoreTables());
    ASSERT_EQ(tables.GetKeys().size(), 18u);
    EXPECT_EQ(tables.GetKeys()[0], "itm_1");
    EXPECT_EQ(tables.GetKeys()[17], "cts_6");

    // Rows follow their master tables, in table order.
    const auto& items = MD::Item().GetAllData();
    const std::vector<std::string> itemKeys = Exported(Save::Items()).GetKeys();
    // Eight keys per item, written item by item: indexes 0 to 7 are the first item's row, from
    // stk_ to upd_, and index 8 starts the second item's.
    ASSERT_EQ(itemKeys.size(), 8 * items.size());
    EXPECT_EQ(itemKeys[0], "stk_" + std::to_string(items.front().Id()));
    EXPECT_EQ(itemKeys[7], "upd_" + std::to_string(items.front().Id()));

    const std::vector<std::string> stageKeys = Exported(Save::DungeonStages()).GetKeys();
    const int firstStage = MD::DungeonStage().GetAllData().front().Id();
    // A stage's row has 17 keys: eight others at indexes 0 to 7, then the nine from s_0_ to s_8_
    // at indexes 8 to 16.
    ASSERT_EQ(stageKeys.size(), 17 * MD::DungeonStage().GetAllData().size());
    EXPECT_EQ(stageKeys[8], "s_0_" + std::to_string(firstStage));
    EXPECT_EQ(stageKeys[16], "s_8_" + std::to_string(firstStage));

    const std::vector<std::string> interiorKeys = Exported(Save::StoreInteriors()).GetKeys();
    const auto& interiors = MD::Interior().GetAllData();
    // Unlike the items, these keys run column by column: four single keys, then b_ for the
    // interiors, then n_ for them. With ten interiors b_ starts at index 4 and n_ at index 14.
    ASSERT_EQ(interiorKeys.size(), 4 + 2 * interiors.size());
    EXPECT_EQ(interiorKeys[4], "b_" + std::to_string(interiors.front().Id()));
    EXPECT_EQ(interiorKeys[4 + interiors.size()], "n_" + std::to_string(interiors.front().Id()));

    const SaveValueContainer letters = Exported(Save::Letters());
    EXPECT_EQ(letters.GetKeys().back(), "wt");
    // Four keys per letter and one "wt" for the whole record, which comes last.
    EXPECT_EQ(letters.GetKeys().size(), 4 * MD::Letter().GetAllData().size() + 1);

    const SaveValueContainer reward = Exported(Save::RewardBonuses());
    EXPECT_EQ(reward.GetKeys().size(), 15u);
    EXPECT_TRUE(reward.GetValue<bool>("n_5", false));
    EXPECT_EQ(Exported(Save::Tutorials()).GetKeys().back(), "p_22");

    const SaveValueContainer log = Exported(Save::Log());
    EXPECT_EQ(log.GetKeys().size(), 27u);
    EXPECT_EQ(log.GetKeys().back(), "lsd");

    const SaveValueContainer config = Exported(Save::Config());
    EXPECT_EQ(config.GetValue<float>("bgm", 0), 0.5f);
    EXPECT_TRUE(config.GetValue<bool>("vib", false));
    // The test does not advance the clock after the record is made, so the two times can be
    // compared for equality.
    EXPECT_EQ(Exported(Save::LastUpdatedTime()).GetValue<engine::DateTime>("udt", {}), clock().UtcNow())
        << "the time the record was made";
    EXPECT_EQ(Exported(Save::Player()).GetValue<int32_t>("type", 0), 2);
}

TEST_F(SaveManagerTest, FirstLoadWithoutAFileIsANewGame) {
    // False here means that no save was found, which is no failure: nothing is held back, and the
    // unforced save below creates the file. Compare the tests further down, where a save exists
    // but cannot be read.
    EXPECT_FALSE(Save::DoLoad());
    EXPECT_FALSE(Save::IsRestored());
    EXPECT_EQ(Exported(Save::Store()).GetValue<int32_t>("mny", 0), 100);
    EXPECT_TRUE(Save::DoSave(false));
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(SaveManagerTest, UnforcedSaveBeforeTheLoadWritesNothing) {
    // Until a load has been tried it is not known whether a save exists, and an unforced save is
    // refused. A forced one goes through, as the second half shows.
    EXPECT_FALSE(Save::DoSave(false));
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(Save::Log().GetLastSavedDate(), clock().UtcNow()) << "the stamp changes in memory all the same";

    EXPECT_TRUE(Save::DoSave(true));
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(*FileContent().GetIf<engine::StoreContainer>("store.dat")->Get<int32_t>("mny"), 100);
}

TEST_F(SaveManagerTest, EverySaveAfterTheLoadWritesWithItsOwnStamp) {
    Save::DoLoad();
    ASSERT_TRUE(Save::DoSave(false));
    const std::string first = *Bytes(File());
    // Moves the clock so that the two saves carry different stamps. Otherwise the check of "lsd"
    // could not tell the second save's stamp from the first's.
    clock().Advance(engine::TimeSpan::FromSeconds(3));
    ASSERT_TRUE(Save::DoSave(false));
    EXPECT_EQ(Bytes(Backup()), first);
    const auto lsd = FileContent().GetIf<engine::StoreContainer>("log.dat")->Get<engine::DateTime>("lsd");
    EXPECT_EQ(lsd, clock().UtcNow());
}

TEST_F(SaveManagerTest, ASaveThatFindsNothingChangedWritesNothing) {
    Save::DoLoad();
    ASSERT_TRUE(Save::DoSave(false));
    std::filesystem::remove(Backup());
    NextRun(); // the next start
    // An encoded empty container is a file that reads but holds no records. The load succeeds and
    // the records keep their defaults, while a save would add twenty records and so change the
    // bytes.
    const std::string previous = engine::SaveFileStore::Encode(engine::StoreContainer());
    ASSERT_TRUE(engine::AtomicFile::Write(File(), previous, false));
    ASSERT_TRUE(Save::DoLoad());

    // No record changed since the load, and the manager's own save sets no stamp.
    EXPECT_TRUE(SaveDataManager::Instance().Save(false));
    EXPECT_EQ(Bytes(File()), previous);
    EXPECT_FALSE(std::filesystem::exists(Backup()));

    // The facade's save stamps the log first, so it always writes.
    EXPECT_TRUE(Save::DoSave(false));
    EXPECT_NE(Bytes(File()), previous);
    EXPECT_EQ(Bytes(Backup()), previous);
}

TEST_F(SaveManagerTest, RestoredStaysSetForTheRun) {
    Save::DoLoad();
    ASSERT_TRUE(Save::DoSave(false));
    // Leaves a good backup and no file, the state in which a load takes the backup and puts it in
    // the file's place.
    std::filesystem::copy_file(File(), Backup(), std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(File());
    EXPECT_TRUE(Save::DoLoad());
    EXPECT_TRUE(Save::IsRestored());
    EXPECT_TRUE(std::filesystem::exists(File()));
    // This load finds the restored file in its place and has nothing to restore, yet the flag from
    // the load before must still be set.
    EXPECT_TRUE(Save::DoLoad());
    EXPECT_TRUE(Save::IsRestored());
}

// ---- when the file is in trouble ----

// Every message that reached the error log since the last call, each checked to name what it must.
::testing::AssertionResult OneErrorNaming(std::vector<std::string> errors, std::initializer_list<std::string> parts) {
    // No error fails just as two do, so a caller also proves that a fault was reported. Past this
    // check errors[0] exists. The parts may stand in any order in the message.
    if (errors.size() != 1) {
        auto failure = ::testing::AssertionFailure() << errors.size() << " errors instead of one:";
        for (const auto& e : errors) failure << "\n  " << e;
        return failure;
    }
    for (const std::string& part : parts) {
        if (errors[0].find(part) == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << errors[0] << "\" does not name \"" << part << "\"";
    }
    return ::testing::AssertionSuccess();
}

// The player's save after a few sessions: the file and a backup that both read.
std::pair<std::string, std::string> PlayersSave() {
    Save::DoLoad();
    // Imports a container with money alone, so the store's other values take their defaults. The
    // amount of 12,345 tells this save from a new game, which has 100.
    Save::Store().ImportFrom([] {
        SaveValueContainer store;
        store.Add("mny", int32_t{12'345});
        return store;
    }());
    EXPECT_TRUE(Save::DoSave(false));
    // The second save turns the file of the first into the backup, so both exist and hold the
    // 12,345. The first of the returned pair is the file, the second the backup.
    EXPECT_TRUE(Save::DoSave(false));
    return {*engine::AtomicFile::Read(engine::DataFolder::Path() / "bundle.dat"),
            *engine::AtomicFile::Read(engine::DataFolder::Path() / "bundle.dat.bak")};
}

// The damaged file, the good backup and a full disk: the backup cannot be put back. Nothing may
// be written until the save has been read; the next start, with room again, reads the backup.
TEST_F(SaveManagerTest, AFailedRestoreKeepsBothFilesAndHoldsTheSaves) {
    // Copied out before NextRun, whose new folder starts without these files. The test then writes
    // both into it.
    const std::string whole = PlayersSave().second;
    // The text breaks off inside the JSON, so the file can be read from disk but not decoded. That
    // is the case in which the backup is called for.
    const std::string damaged = "{\"store.dat\": {\"container\": {\"mny\": 5";
    NextRun();
    ASSERT_TRUE(engine::AtomicFile::Write(File(), damaged, false));
    ASSERT_TRUE(engine::AtomicFile::Write(Backup(), whole, false));
    {
        // The fault lasts as long as this object, so the disk has room again after the block. It
        // shows up as the system error "File too large", which the expected message names.
        storage_test::DiskFull full;
        EXPECT_FALSE(Save::DoLoad());
    }
    EXPECT_TRUE(Save::IsSaveHeld());
    EXPECT_FALSE(Save::IsRestored());
    EXPECT_EQ(Exported(Save::Store()).GetValue<int32_t>("mny", 0), 100) << "the game runs on a new game's records";
    EXPECT_TRUE(OneErrorNaming(rt->TakeErrors(), {File().string(), "could not be put in its place", "File too large"}));

    // Room again, but nothing is written over what was not read: ordinary and forced saves alike.
    EXPECT_FALSE(Save::DoSave(false));
    EXPECT_FALSE(Save::DoSave(true));
    // The third refusal in a row. The error log is emptied after it and must hold one entry, not
    // three.
    EXPECT_FALSE(Save::DoSave(false));
    EXPECT_EQ(Bytes(File()), damaged);
    EXPECT_EQ(Bytes(Backup()), whole);
    EXPECT_TRUE(OneErrorNaming(rt->TakeErrors(), {"not saving"})) << "the refusal is reported once";

    // A load in the same run is enough to end the hold: the backup goes into place byte for byte,
    // the money is 12,345 again, and the save at the end is accepted.
    EXPECT_TRUE(Save::DoLoad());
    EXPECT_TRUE(Save::IsRestored());
    EXPECT_FALSE(Save::IsSaveHeld());
    EXPECT_EQ(Exported(Save::Store()).GetValue<int32_t>("mny", 0), 12'345);
    EXPECT_EQ(Bytes(File()), whole);
    EXPECT_TRUE(OneErrorNaming(rt->TakeErrors(), {Backup().string(), "was put in place", File().string()}));
    EXPECT_TRUE(Save::DoSave(false));
}

// A file that is there but cannot be read, whatever the cause, is no damaged file: no backup
// replaces it, no save writes over it, and it loads once the cause has gone.
TEST_F(SaveManagerTest, AFileThatCannotBeReadChangesNoFile) {
    const auto [file, backup] = PlayersSave();
    // In each case either during or make is set and the other is null. A fault in during lasts for
    // the load alone, while a file laid by make stays until the end of the round.
    struct Case {
        const char* what;
        std::function<void(const std::function<void()>&)> during; // runs the load under the fault
        std::function<void()> make;                    // lays a file in place of the save, taken back after
        const char* cause;
    } cases[] = {
        {"no permission",
         [](const std::function<void()>& load) {
             // Ends with the lambda, so the checks after the load can read the file's bytes again.
             storage_test::NoAccess fault(File());
             load();
         },
         nullptr, "Permission denied"},
        {"no free descriptor",
         [](const std::function<void()>& load) {
             storage_test::NoFreeDescriptor fault;
             load();
         },
         nullptr, "Too many open files"},
        {"far larger than any save", nullptr,
         [] { storage_test::MakeSparseFile(File(), engine::SaveFileStore::MaxFileBytes + 1); }, "more than"},
        {"a folder in its place", nullptr, [] { std::filesystem::create_directories(File() / "inside"); },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(engine::AtomicFile::Write(File(), file, false));
        ASSERT_TRUE(engine::AtomicFile::Write(Backup(), backup, false));
        // The save is moved aside rather than deleted, because the end of the round puts the same
        // file back and expects it to load.
        const std::string moved = File().string() + ".kept";
        if (c.make) {
            std::filesystem::rename(File(), moved);
            c.make();
        }
        // A folder has no bytes to compare, so nullopt stands for it here and in the check after
        // the load.
        const auto fileBefore = std::filesystem::is_directory(File()) ? std::nullopt : Bytes(File());
        // The records hold 12,345 at this point, from PlayersSave or from the last round's load,
        // and a failed load does not reset them. Without this line the check for 100 below would
        // fail.
        SetValues(Save::Store()); // back to a new game's records
        // Drops what earlier steps reported, such as the refused save of the last round, so that
        // the count of one covers this load alone.
        rt->TakeErrors();
        bool loaded = true;
        if (c.during) c.during([&] { loaded = Save::DoLoad(); });
        else loaded = Save::DoLoad();
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(Save::IsSaveHeld());
        EXPECT_EQ(Exported(Save::Store()).GetValue<int32_t>("mny", 0), 100);
        EXPECT_TRUE(OneErrorNaming(rt->TakeErrors(), {File().string(), c.cause, "left as they are"}));
        // Even a forced save must not write while the save is held. For the folder and the
        // oversized file, too, what lies in the place stays there.
        EXPECT_FALSE(Save::DoSave(true));
        EXPECT_EQ(std::filesystem::is_directory(File()) ? std::nullopt : Bytes(File()), fileBefore);
        EXPECT_EQ(Bytes(Backup()), backup);

        if (c.make) {
            // Removes a folder together with its content; a plain remove fails on one that is not
            // empty, and the rename below needs the place free.
            std::filesystem::remove_all(File());
            std::filesystem::rename(moved, File());
        }
        EXPECT_TRUE(Save::DoLoad()) << "the cause has gone";
        EXPECT_FALSE(Save::IsSaveHeld());
        EXPECT_EQ(Exported(Save::Store()).GetValue<int32_t>("mny", 0), 12'345);
        EXPECT_EQ(Bytes(File()), file);
    }
    // Four failed loads with a good backup at hand, and none of them used it. The backup serves
    // for a file that is absent or does not decode, not for one that cannot be read.
    EXPECT_FALSE(Save::IsRestored());
}

// The player may give up a save that cannot be read: the new game is saved over it, and the
// backup, which reads, is not replaced by the file that does not.
TEST_F(SaveManagerTest, ChoosingANewGameOverAnUnreadSaveLetsTheSavesWrite) {
    const std::string whole = PlayersSave().second;
    // Lies in the same folder as the good backup, so a load with room on the disk would restore.
    // The full disk below prevents that and brings about the hold.
    ASSERT_TRUE(engine::AtomicFile::Write(File(), "damaged", false));
    {
        storage_test::DiskFull full; // the backup cannot be put back
        EXPECT_FALSE(Save::DoLoad());
    }
    ASSERT_TRUE(Save::IsSaveHeld());
    // Ends the hold without a load. The records are not read from the old save, and the next
    // unforced save may write over the damaged file.
    Save::ChooseNewGame();
    EXPECT_FALSE(Save::IsSaveHeld());
    EXPECT_TRUE(Save::DoSave(false));
    EXPECT_TRUE(FileContent().Contains("store.dat"));
    EXPECT_EQ(Bytes(Backup()), whole);
    const std::string newGame = *Bytes(File());
    // Gives the next save another stamp, so that the file it writes differs from newGame and the
    // backup can be told from the file.
    clock().Advance(engine::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Save::DoSave(false));
    EXPECT_EQ(Bytes(Backup()), newGame) << "from now on the backup follows the new game's saves";
}

TEST_F(SaveManagerTest, SaveFailuresAreReportedOnceAndTold) {
    Save::DoLoad();
    ASSERT_TRUE(Save::DoSave(false));
    EXPECT_FALSE(Save::HasSaveFailed());
    // The second round proves that a successful save makes the report due again. A report given
    // once per run would pass the first round and fail the second.
    for (int episode = 0; episode < 2; ++episode) {
        SCOPED_TRACE(episode);
        const std::string saved = *Bytes(File());
        clock().Advance(engine::TimeSpan::FromSeconds(1));
        {
            storage_test::DiskFull full;
            // Three failed saves in a row: each returns false and leaves HasSaveFailed set, but
            // the log below gets a single entry for all of them.
            for (int i = 0; i < 3; ++i) {
                EXPECT_FALSE(Save::DoSave(false));
                EXPECT_TRUE(Save::HasSaveFailed());
            }
        }
        EXPECT_TRUE(OneErrorNaming(rt->TakeErrors(), {"could not be saved", File().string(), "File too large"}));
        // A failed write must leave the old file whole, so the player loses the changes since the
        // last save and not the save itself.
        EXPECT_EQ(Bytes(File()), saved);
        // Room again: the save goes through, and the next failure is news again.
        EXPECT_TRUE(Save::DoSave(false));
        EXPECT_FALSE(Save::HasSaveFailed());
        EXPECT_TRUE(rt->TakeErrors().empty());
    }

    // A restore is told too, naming the backup and what was wrong with the file.
    ASSERT_TRUE(engine::AtomicFile::Write(File(), "{\"store.dat\": 5,", false));
    // The last successful save left a file that reads as the backup, so this load can restore it
    // in place of the cut-off text.
    EXPECT_TRUE(Save::DoLoad());
    EXPECT_TRUE(Save::IsRestored());
    EXPECT_TRUE(OneErrorNaming(rt->TakeErrors(), {Backup().string(), File().string(), "was put in place"}));
}

TEST_F(SaveManagerTest, ValuesFromTheFileLoadAsTheyAre) {
    // Whatever a transferred file holds: out-of-range numbers, extreme durations and dates, and
    // values of another kind than the reader's.
    engine::StoreContainer store;
    store.Add("mny", int32_t{2'000'000'000});
    store.Add("rnk", int32_t{-7});
    // A text where the reader wants a number. The loaded table count is then the default of 1, and
    // the load as a whole still succeeds.
    store.Add("tbl", std::string("six"));
    store.Add("bct", std::numeric_limits<int64_t>::min());
    store.Add("fct", std::numeric_limits<int64_t>::max());
    engine::StoreContainer config;
    config.Add("lng", int32_t{99});
    // NaN is equal to nothing, itself included, so the test does not compare this value; it checks
    // that the load succeeds with it.
    config.Add("bgm", std::numeric_limits<float>::quiet_NaN());
    engine::StoreContainer log;
    log.Add("lsd", engine::DateTime::MaxValue());
    engine::StoreContainer file;
    file.Add("store.dat", store);
    file.Add("config.dat", config);
    file.Add("log.dat", log);
    // No record has this name, and the entry is a plain number rather than a container. Neither
    // may make the load fail.
    file.Add("unknown.dat", int32_t{1});
    ASSERT_TRUE(engine::AtomicFile::Write(File(), engine::SaveFileStore::Encode(file), false));

    EXPECT_TRUE(Save::DoLoad());
    const SaveValueContainer loaded = Exported(Save::Store());
    EXPECT_EQ(loaded.GetValue<int32_t>("mny", 0), 2'000'000'000) << "loading never clamps";
    EXPECT_EQ(loaded.GetValue<int32_t>("rnk", 0), -7);
    EXPECT_EQ(loaded.GetValue<int32_t>("tbl", 0), 1) << "another kind gives the default";
    EXPECT_EQ(loaded.GetValue<int64_t>("bct", 0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Korvane::Scripts::LocalizedString({"ja", "en"}).Get(), "ja") << "an unknown language reads as the first";

    clock().Advance(engine::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Save::DoSave(false));
    EXPECT_TRUE(Save::DoLoad());
    // Index 1 is store.dat, after player.dat at index 0. The amount has now been through a save
    // and a second load and is still not clamped.
    EXPECT_EQ(ExportedAll()[1].GetValue<int32_t>("mny", 0), 2'000'000'000);
}

TEST_F(SaveManagerTest, TheSettingsRecordGivesTheTextLanguage) {
    // The language follows the record at once, with no load or save between. The import also puts
    // the other settings back to their defaults, which does not matter here.
    SetValues(Save::Config(), Entry("lng", int32_t{1}));
    EXPECT_EQ(Korvane::Scripts::LocalizedString::CurrentLanguage(), Korvane::Scripts::Language::English);
    SetValues(Save::Config(), Entry("lng", int32_t{0}));
    EXPECT_EQ(Korvane::Scripts::LocalizedString::CurrentLanguage(), Korvane::Scripts::Language::Japanese);
}

// ---- the transfer payload ----

TEST_F(SaveManagerTest, PayloadOfTheFileAsItIsOnDisk) {
    // With no file the payload is an empty object. An empty text is kept for a file that cannot be
    // read, so a caller can tell the two apart.
    EXPECT_EQ(Save::ReadByteStringJson(), "{}");
    Save::DoLoad();
    ASSERT_TRUE(Save::DoSave(false));
    const std::string payload = Save::ReadByteStringJson();
    // One member, named after the file, whose value is the Base64 of the raw file bytes. The
    // records in memory play no part, so unsaved changes are not in the payload.
    EXPECT_EQ(payload, "{\"bundle.dat\":\"" + engine::Base64::Encode(*Bytes(File())) + "\"}");
}

TEST_F(SaveManagerTest, PayloadTakenInByAnotherDataFolderGivesEqualRecords) {
    Save::DoLoad();
    SetValues(Save::Store(), Entry("mny", int32_t{12'345}), Entry("rnk", int32_t{4}),
              Entry("fbt", int64_t{-50'000'000}));
    // Covers text outside ASCII, a negative 64-bit number above and a fraction below. 0.25 has an
    // exact binary form, so it can be compared for equality after the transfer.
    SetValues(Save::Player(), Entry("name", std::string("アンナ")), Entry("type", int32_t{1}));
    SetValues(Save::Config(), Entry("bgm", 0.25f), Entry("uid", std::string("0123456789abcdef0123456789abcdef")));
    ASSERT_TRUE(Save::DoSave(false));
    const std::string payload = Save::ReadByteStringJson();
    // Taken after the save, because the save stamps the log. Records exported before it would
    // carry an older stamp than the payload, and the last comparison would fail.
    const std::vector<SaveValueContainer> expected = ExportedAll();
    const std::filesystem::path firstFolder = engine::DataFolder::Path();

    NextRun(); // another device: its own folder and run
    ASSERT_NE(engine::DataFolder::Path(), firstFolder);
    clock().Advance(engine::TimeSpan::FromHours(5));
    Save::DoLoad();
    ASSERT_TRUE(Save::DoSave(false));
    // Shows that the second device's records differ beforehand, so the equality at the end can
    // come from the payload alone.
    EXPECT_NE(ExportedAll(), expected);

    // Writes the file and leaves the records alone; a load must follow. A save in between would
    // write the old records over the file just taken in.
    EXPECT_TRUE(Save::WriteByteStringJson(payload));
    EXPECT_EQ(Exported(Save::Store()).GetValue<int32_t>("mny", 0), 100) << "the records wait for the reload";
    EXPECT_TRUE(Save::DoLoad());
    EXPECT_EQ(ExportedAll(), expected);
}

TEST_F(SaveManagerTest, PayloadsWithoutTheGamesFileWriteNothing) {
    const std::string content = engine::SaveFileStore::Encode(engine::StoreContainer());
    // Names must match bundle.dat exactly: another name, a path in front of it or a capital letter
    // makes it some other file. Such payloads are accepted with true and have no effect.
    for (const std::string& payload : {std::string("{}"), "{\"other.dat\":\"" + engine::Base64::Encode(content) + "\"}",
                                       "{\"../bundle.dat\":\"" + engine::Base64::Encode(content) + "\"}",
                                       "{\"Bundle.dat\":\"" + engine::Base64::Encode(content) + "\"}"}) {
        EXPECT_TRUE(Save::WriteByteStringJson(payload)) << payload;
    }
    EXPECT_TRUE(std::filesystem::is_empty(engine::DataFolder::Path()));
    // The place where "../bundle.dat" would land if the name were joined to the folder as a path.
    EXPECT_FALSE(std::filesystem::exists(engine::DataFolder::Path().parent_path() / "bundle.dat"));
}

// A file that is there but cannot be read must not go out as a payload without it: the upload
// would look successful and move an empty game.
TEST_F(SaveManagerTest, NoPayloadOfAFileThatCannotBeRead) {
    Save::DoLoad();
    ASSERT_TRUE(Save::DoSave(false));
    const struct {
        const char* what;
        std::function<void(const std::function<void()>&)> during;
        const char* cause;
    } cases[] = {
        {"no permission",
         [](const std::function<void()>& read) {
             storage_test::NoAccess fault(File());
             read();
         },
         "Permission denied"},
        {"no free descriptor",
         [](const std::function<void()>& read) {
             storage_test::NoFreeDescriptor fault;
             read();
         },
         "Too many open files"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rt->TakeErrors();
        // Neither of the two results in question, "" and "{}", so the check below proves that the
        // call ran and returned the empty text itself.
        std::string payload = "unset";
        c.during([&] { payload = Save::ReadByteStringJson(); });
        EXPECT_EQ(payload, "");
        EXPECT_TRUE(OneErrorNaming(rt->TakeErrors(), {File().string(), c.cause, "for the transfer"}));
        EXPECT_EQ(Save::ReadByteStringJson(), "{\"bundle.dat\":\"" + engine::Base64::Encode(*Bytes(File())) + "\"}")
            << "the cause has gone";
    }
}

TEST_F(SaveManagerTest, BadPayloadsAreRefusedBeforeAnythingIsWritten) {
    Save::DoLoad();
    ASSERT_TRUE(Save::DoSave(false));
    // With a readable file in place a write would leave a backup behind. Its absence after each
    // refused payload is thus a second sign, beside the unchanged bytes, that nothing was written.
    std::filesystem::remove(Backup());
    const std::string before = *Bytes(File());

    const std::string good = engine::Base64::Encode(before);
    const std::string goodMember = "\"bundle.dat\":\"" + good + "\"";
    const std::string notASaveFile = engine::Base64::Encode("{\"store.dat\": {\"container\": {\"mny\": 5");
    const std::string arrayFile = engine::Base64::Encode("[]");
    // Cuts at the first padding sign. If the text has none, find gives npos and substr returns the
    // whole text, so the sample would be valid; the assertion after the table rules that out.
    const std::string unpadded = good.substr(0, good.find('='));
    std::string largeFile = "{\"store.dat\": \"";
    // The wrapping adds 15 bytes before and 3 after, so the file is 18 bytes over the limit. It is
    // otherwise complete JSON, which leaves its size as the reason to refuse it.
    largeFile.append(engine::SaveFileStore::MaxFileBytes, 'x');
    const std::string tooLarge = engine::Base64::Encode(largeFile + "\"}\n");
    struct Case {
        const char* what;
        // A std::string can hold a NUL, but a plain literal would end at it. The sample with one
        // inside therefore gives its length: 2 for {}, 1 for the NUL and 16 for the rest make 19.
        std::string payload;
    } cases[] = {
        {"empty text", ""},
        {"not JSON", "bundle.dat=" + good},
        {"truncated", "{" + goodMember},
        {"trailing text", "{" + goodMember + "} {}"},
        {"an array", "[\"" + good + "\"]"},
        {"a string", "\"" + good + "\""},
        {"null", "null"},
        {"a number member", "{\"bundle.dat\":5}"},
        {"a null member", "{\"bundle.dat\":null}"},
        {"an object member", "{\"bundle.dat\":{\"v\":\"" + good + "\"}}"},
        {"another member not a string", "{" + goodMember + ",\"extra\":1}"},
        {"the member twice", "{" + goodMember + ",\"bundle.dat\":\"" + notASaveFile + "\"}"},
        {"not Base64", "{\"bundle.dat\":\"%%%%\"}"},
        {"Base64 with a line break", "{\"bundle.dat\":\"" + good.substr(0, 8) + "\\n" + good.substr(8) + "\"}"},
        {"Base64 without padding", "{\"bundle.dat\":\"" + unpadded + "\"}"},
        {"decodes to no save file", "{\"bundle.dat\":\"" + notASaveFile + "\"}"},
        {"decodes to an array", "{\"bundle.dat\":\"" + arrayFile + "\"}"},
        {"decodes to nothing", "{\"bundle.dat\":\"\"}"},
        // The JSON reader would stop at a NUL and take what came before.
        {"a NUL and more text", std::string("{}\0{\"bundle.dat\":5}", 19)},
        {"a NUL after the whole payload", "{" + goodMember + "}" + std::string(1, '\0') + "trailing"},
        {"decodes to more than a save file may be", "{\"bundle.dat\":\"" + tooLarge + "\"}"},
    };
    ASSERT_NE(unpadded, good) << "the sample needs padding";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A malformed payload throws, unlike a well-formed one without the game's file, which
        // returns true and writes nothing.
        EXPECT_THROW(Save::WriteByteStringJson(c.payload), std::invalid_argument);
        EXPECT_EQ(Bytes(File()), before);
        EXPECT_FALSE(std::filesystem::exists(Backup()));
    }
    EXPECT_TRUE(Save::WriteByteStringJson("{" + goodMember + "}"));
    EXPECT_EQ(Bytes(Backup()), before) << "an accepted payload keeps the old file as the backup";
}

} // namespace

namespace {

// The transfer's check before the player is asked: the user id of a payload this game takes
// whole, nothing for any other; it writes nothing either way.
TEST_F(SaveManagerTest, CheckedPayloadsGiveTheirUserIdAndWriteNothing) {
    Save::DoLoad();
    const std::string goodId = "0123456789abcdef0123456789abcdef";
    // Makes a real payload for a given user id by saving it and reading the file back. The ids
    // below differ from goodId in one respect each: upper case, 16 characters instead of 32, or no
    // characters.
    auto payloadWith = [&](const std::string& uid) {
        SetValues(Save::Config(), Entry("uid", uid));
        EXPECT_TRUE(Save::DoSave(true));
        return Save::ReadByteStringJson();
    };
    const std::string good = payloadWith(goodId);
    const std::string upperId = payloadWith("0123456789ABCDEF0123456789ABCDEF");
    const std::string shortId = payloadWith("0123456789abcdef");
    const std::string noId = payloadWith("");
    const std::string content = engine::SaveFileStore::Encode(engine::StoreContainer());
    // The saves above left files behind, which would hide a write by the check. The folder is made
    // again because is_empty at the end fails on a path that does not exist.
    std::filesystem::remove_all(engine::DataFolder::Path());
    std::filesystem::create_directories(engine::DataFolder::Path());
    struct Case {
        const char* what;
        std::string payload;
        std::optional<std::string> id;
    };
    for (const Case& c : std::vector<Case>{
             {"a whole game", good, goodId},
             {"upper-case id", upperId, std::nullopt},
             {"short id", shortId, std::nullopt},
             {"no id", noId, std::nullopt},
             {"no bundle", "{}", std::nullopt},
             {"another file only", "{\"other.dat\":\"" + engine::Base64::Encode(content) + "\"}", std::nullopt},
             {"not Base64", "{\"bundle.dat\":\"@@@\"}", std::nullopt},
             {"not a save file", "{\"bundle.dat\":\"" + engine::Base64::Encode("hello") + "\"}", std::nullopt},
             {"not an object", "[\"bundle.dat\"]", std::nullopt},
             {"not JSON", "bundle.dat", std::nullopt},
         }) {
        SCOPED_TRACE(c.what);
        // A malformed payload gives nullopt here, where WriteByteStringJson would throw. An empty
        // object gives nullopt too, although the write accepts it, since it holds no game to move.
        EXPECT_EQ(Save::CheckByteStringJson(c.payload), c.id);
    }
    EXPECT_TRUE(std::filesystem::is_empty(engine::DataFolder::Path()));
}

} // namespace
