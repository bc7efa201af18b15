// The save file of a late game: 20 records, about 3,000 values in all. The save writes with the
// disk flush off, so the figures are the store's own cost, not the disk's.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveFileStore.h"

namespace {

using engine::DateTime;
using engine::SaveFileStore;
using engine::StoreContainer;

// Builds the same container on each call, so the figures of separate runs compare. The counts
// below add up to 3,000, and n runs on across records while i restarts, so the six value types
// keep rotating over the whole save.
StoreContainer LateGameSave() {
    const std::pair<const char*, int> records[] = {
        {"player.dat", 30},     {"store.dat", 40},    {"energy.dat", 5},   {"sales.dat", 200},
        {"item.dat", 600},      {"recipe.dat", 400},  {"tables.dat", 60},  {"interiors.dat", 100},
        {"bgsale.dat", 20},     {"letter.dat", 300},  {"shop.dat", 150},   {"making.dat", 100},
        {"stage.dat", 300},     {"party.dat", 200},   {"config.dat", 15},  {"achievements.dat", 300},
        {"log.dat", 60},        {"tutorials.dat", 60}, {"reward.dat", 50}, {"time.dat", 10},
    };
    StoreContainer root;
    int n = 0;
    for (const auto& [name, count] : records) {
        StoreContainer record;
        for (int i = 0; i < count; ++i, ++n) {
            // The key joins i / 6, n % 97 and a letter for the type. Six neighbours share the
            // first part but differ in the second, so no key repeats within a record. The last
            // value of player.dat has i = 29 and n = 29, which gives "k4_29s".
            std::string key = "k";
            key += std::to_string(i / 6);
            key += '_';
            key += std::to_string(n % 97);
            switch (n % 6) {
            // n stays below 3,000, so the product peaks at 2999 * 37 = 110,963 and cannot overflow
            // an int; the remainder keeps the value under 10,000.
            case 0: record.Add(key + "c", static_cast<int32_t>(n * 37 % 10000)); break;
            case 1: record.Add(key + "u", n % 3 == 0); break;
            case 2: record.Add(key + "r", static_cast<float>(n) * 0.37f); break;
            case 3: record.Add(key + "t", static_cast<int64_t>(n) * 36'000'000'000); break; // a duration
            case 4: record.Add(key + "d", DateTime::FromTicks(638'500'000'000'000'000 + n * 10'000'000ll)); break;
            // Only n % 6 == 5 arrives here, so n % 24 is 5, 11, 17 or 23 and one string in four is
            // the nine-byte UTF-8 text. The others are four ASCII bytes.
            default: record.Add(key + "s", std::string(n % 24 == 5 ? "\xe3\x82\xa2\xe3\x83\xb3\xe3\x83\x8a" : "Anna")); break;
            }
        }
        root.Add(name, record);
    }
    return root;
}

// Owns a temporary folder for one benchmark. Declare it before the store that uses it: locals are
// destroyed in reverse order, so the store goes first and the folder after it.
struct BenchFolder {
    std::filesystem::path path;
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "marquet-storage-bench-XXXXXX").string();
        // mkdtemp creates the folder and replaces the six X's inside pattern itself, which is why
        // the string is writable and is read only after the call.
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchFolder() {
        // With an error code, a failed removal is reported in ec instead of thrown; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_StorageSave(benchmark::State& state) {
    BenchFolder folder;
    engine::AtomicFile::SetFlushEnabled(false);
    SaveFileStore store(folder.path / "bundle.dat");
    // The container is a temporary, which the range-for keeps alive until its last entry has been
    // put.
    for (const auto& entry : LateGameSave()) store.Put(entry.key, entry.value);
    for (auto _ : state) {
        if (!store.Store()) state.SkipWithError(store.LastError().c_str());
    }
    // The flush switch is static and outlives this function, so it is turned back on for the
    // benchmarks that run next.
    engine::AtomicFile::SetFlushEnabled(true);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(store.FilePath()));
}
BENCHMARK(BM_StorageSave)->Unit(benchmark::kMillisecond);

void BM_StorageLoad(benchmark::State& state) {
    BenchFolder folder;
    SaveFileStore store(folder.path / "bundle.dat");
    for (const auto& entry : LateGameSave()) store.Put(entry.key, entry.value);
    // The file has to exist before the first Load. It is written once ahead of the loop, so the
    // cost of writing is not in the figure.
    if (!store.Store()) state.SkipWithError(store.LastError().c_str());
    for (auto _ : state) {
        auto result = store.Load();
        if (!result.Ok()) state.SkipWithError(result.message.c_str());
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(store.FilePath()));
}
BENCHMARK(BM_StorageLoad)->Unit(benchmark::kMillisecond);

// The container is built before the loop, so only turning it into bytes is timed, with no file
// written here.
void BM_StorageEncode(benchmark::State& state) {
    const StoreContainer save = LateGameSave();
    for (auto _ : state) benchmark::DoNotOptimize(SaveFileStore::Encode(save));
}
BENCHMARK(BM_StorageEncode)->Unit(benchmark::kMillisecond);

void BM_StorageDecode(benchmark::State& state) {
    const std::string bytes = SaveFileStore::Encode(LateGameSave());
    for (auto _ : state) {
        // Each pass decodes into a new, empty container, so nothing carries over from the pass
        // before. Creating and destroying it is part of the timed work.
        StoreContainer out;
        benchmark::DoNotOptimize(SaveFileStore::Decode(bytes, out));
    }
}
BENCHMARK(BM_StorageDecode)->Unit(benchmark::kMillisecond);

// Opening the store sweeps its folder for temporaries that interrupted writes left. The folder
// holds 10 files: the save, its backup, other files of the game and, for the second figure, 3
// leftovers, made again (untimed) before each open.
void BM_StorageOpen(benchmark::State& state) {
    BenchFolder folder;
    const int leftovers = static_cast<int>(state.range(0));
    const std::string others[] = {"bundle.dat", "bundle.dat.bak", "preferences.json", "analytics.jsonl",
                                  "notes.txt", ".bundle.dat.tmp.short", "first.dat", "second.dat",
                                  "third.dat", "fourth.dat"};
    const std::string stale[] = {".bundle.dat.tmp.a1B2c3", ".bundle.dat.tmp.Zz09xy", ".bundle.dat.bak.tmp.q1w2e3"};
    // Fills the folder up to 10 files together with the leftovers: with argument 3 the first seven
    // names are written and the last three dropped. ".bundle.dat.tmp.short" is the sixth, so it is
    // present in both figures.
    for (int i = 0; i < 10 - leftovers; ++i) engine::AtomicFile::Write(folder.path / others[i], "x", false);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < leftovers; ++i) engine::AtomicFile::Write(folder.path / stale[i], "partial", false);
        state.ResumeTiming();
        SaveFileStore store(folder.path / "bundle.dat");
        benchmark::DoNotOptimize(&store);
    }
    // Counted after the last open. With argument 3, a result of 7 means the leftovers were swept
    // and the other files kept.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path)) ++files;
    state.counters["files_after"] = files;
}
BENCHMARK(BM_StorageOpen)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace
