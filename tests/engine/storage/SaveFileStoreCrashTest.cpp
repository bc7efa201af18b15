#include "engine/storage/SaveFileStore.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"

namespace engine {
namespace {

// The content of save number `seq`, with fields that all follow from seq, so that a file mixing
// two saves, or cut short, cannot pass Verify. The padding changes the file's length from save to save.
StoreContainer Content(int64_t seq) {
    StoreContainer record;
    record.Add("seq", seq);
    record.Add("seq32", static_cast<int32_t>(seq));
    record.Add("half", static_cast<float>(seq) * 0.5f);
    record.Add("when", DateTime::FromTicks(seq * 1000));
    record.Add("pad", std::string(static_cast<size_t>(seq * 37 % 2000), static_cast<char>('a' + seq % 26)));
    record.Add("check", static_cast<int64_t>(static_cast<uint64_t>(seq) * 0x9E3779B97F4A7C15ull));
    StoreContainer root;
    root.Add("head.dat", record);
    StoreContainer filler;
    for (int i = 0; i < 40; ++i) {
        std::string key = "v";
        key += std::to_string(i);
        filler.Add(std::move(key), static_cast<int64_t>(seq + i));
    }
    root.Add("filler.dat", filler);
    root.Add("tail.dat", record);
    return root;
}

// The sequence number of a fully written save, or -1 (with the reason) for anything else.
int64_t Verify(const StoreContainer& root, std::string* why) {
    const StoreContainer* head = root.GetIf<StoreContainer>("head.dat");
    if (!head || !head->Get<int64_t>("seq")) {
        *why = "no sequence number";
        return -1;
    }
    const int64_t seq = *head->Get<int64_t>("seq");
    if (!(root == Content(seq))) {
        *why = "content does not match save " + std::to_string(seq);
        return -1;
    }
    return seq;
}

void SaveOnce(SaveFileStore& store, int64_t seq) {
    for (const auto& entry : Content(seq)) store.Put(entry.key, entry.value);
    store.CreateBackup();
    if (!store.Store()) ::_exit(4);
}

// Reports on `progress` once it is running and after every save.
[[noreturn]] void Saver(const std::filesystem::path& file, int progress) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    SaveFileStore store(file);
    if (!store.Load().Ok()) ::_exit(2);
    int64_t seq = *store.GetIf<StoreContainer>("head.dat")->Get<int64_t>("seq");
    const char byte = 's';
    // Bounded, so a child the parent fails to kill still ends.
    for (int n = 0; n < 100000; ++n) {
        if (::write(progress, &byte, 1) != 1) ::_exit(3);
        SaveOnce(store, ++seq);
    }
    ::_exit(0);
}

// How long one save takes here (sanitizers make it many times slower), so that the kills can
// be spread over the whole of a save.
std::chrono::microseconds TimeOfOneSave(const std::filesystem::path& file) {
    SaveFileStore store(file);
    SaveOnce(store, 1);
    const auto start = std::chrono::steady_clock::now();
    constexpr int kSaves = 20;
    for (int i = 0; i < kSaves; ++i) SaveOnce(store, i + 2);
    auto each = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / kSaves;
    return std::max(each, std::chrono::microseconds(1));
}

TEST(SaveFileStoreCrash, KilledSaverAlwaysLeavesAWholeSave) {
    storage_test::TempFolder dir;
    const std::filesystem::path file = dir / "bundle.dat";
    {
        SaveFileStore first(file);
        for (const auto& entry : Content(0)) first.Put(entry.key, entry.value);
        ASSERT_TRUE(first.Store());
    }

    const auto saveTime = TimeOfOneSave(dir / "calibration.dat");
    std::filesystem::remove(dir / "calibration.dat");
    std::filesystem::remove(dir / "calibration.dat.bak");

    std::mt19937 rng(20240611);
    int64_t lastSeq = 0;
    int sameAsBackup = 0;
    int leftoversSwept = 0;
    for (int round = 0; round < 200; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipeFds[0]);
            Saver(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Let 0 to 2 saves finish, then kill somewhere within the next two saves.
        const int wholeSaves = static_cast<int>(rng() % 3);
        int reports = 0;
        char byte = 0;
        while (reports <= wholeSaves && ::read(pipeFds[0], &byte, 1) == 1) ++reports;
        // The kill has to land at an unknown point of a save; a short real wait is the only way.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % (2 * saveTime.count() + 1)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ::close(pipeFds[0]); // only now: an earlier close would end the child by SIGPIPE
        ASSERT_EQ(reports, wholeSaves + 1) << "round " << round << ": the saver stopped early, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "round " << round << ": the saver stopped by itself, status " << status;

        // A kill before the rename leaves its temporary; opening the store again removes it.
        const size_t before = dir.Names().size();
        SaveFileStore check(file);
        leftoversSwept += static_cast<int>(before - dir.Names().size());
        for (const std::string& name : dir.Names()) {
            ASSERT_TRUE(name == "bundle.dat" || name == "bundle.dat.bak") << "round " << round << ": left " << name;
        }
        auto loaded = check.Load();
        ASSERT_TRUE(loaded.Ok()) << "round " << round << ": " << loaded.message;
        std::string why;
        const int64_t seq = Verify(check.Cache(), &why);
        ASSERT_GE(seq, 0) << "round " << round << ": " << why;
        // Every save reported as finished is in the file: none is lost to a later kill.
        ASSERT_GE(seq, lastSeq + wholeSaves) << "round " << round;

        // The backup is whole too, and never newer than the file.
        SaveFileStore backup(check.BackupPath());
        if (backup.Exists()) {
            auto backupLoaded = backup.Load();
            ASSERT_TRUE(backupLoaded.Ok()) << "round " << round << ": backup: " << backupLoaded.message;
            const int64_t backupSeq = Verify(backup.Cache(), &why);
            ASSERT_GE(backupSeq, 0) << "round " << round << ": backup: " << why;
            ASSERT_LE(backupSeq, seq) << "round " << round;
            if (backupSeq == seq) ++sameAsBackup; // killed between the backup and the rename
        }
        lastSeq = seq;
    }
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"bundle.dat", "bundle.dat.bak"}));
    RecordProperty("saves", std::to_string(lastSeq));
    RecordProperty("leftover_temporaries_swept", leftoversSwept);
    RecordProperty("microseconds_per_save", std::to_string(saveTime.count()));
    RecordProperty("killed_between_backup_and_rename", sameAsBackup);
}

} // namespace
} // namespace engine
