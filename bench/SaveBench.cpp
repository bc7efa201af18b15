// The whole save file of a default game: 20 records built from the master tables. The save runs
// with the disk flush off, so the figures are the game's and the store's own cost.

#include <benchmark/benchmark.h>

#include <memory>

#include "data/save/Save.h"
#include "engine/storage/AtomicFile.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::SaveData::Save;

struct SaveRun {
    SaveRun() {
        engine::AtomicFile::SetFlushEnabled(false);
        runtime = std::make_unique<engine::testing::TestRuntime>();
        Save::DoLoad();
        Save::DoSave(true);
    }
    ~SaveRun() {
        runtime.reset();
        engine::AtomicFile::SetFlushEnabled(true);
    }
    std::unique_ptr<engine::testing::TestRuntime> runtime;
};

void BM_SaveDoSave(benchmark::State& state) {
    SaveRun run;
    for (auto _ : state) {
        run.runtime->clock().AdvanceSeconds(1);
        benchmark::DoNotOptimize(Save::DoSave(true));
    }
}
BENCHMARK(BM_SaveDoSave)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SaveDoLoad(benchmark::State& state) {
    SaveRun run;
    for (auto _ : state) benchmark::DoNotOptimize(Save::DoLoad());
}
BENCHMARK(BM_SaveDoLoad)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
