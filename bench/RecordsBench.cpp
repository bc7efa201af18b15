// The game's own save file of a late game: every item owned and sold, every recipe bought, every
// letter posted, every achievement and tutorial set. The save runs with the disk flush off, so the
// figure is the game's cost; the load builds the records anew each time, master tables included.

#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/storage/AtomicFile.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::MasterData::MD;
using namespace Korvane::Scripts::SaveData;
using bench::PlayLateGame;

void BM_RecordsSave(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    PlayLateGame();
    engine::AtomicFile::SetFlushEnabled(false);
    for (auto _ : state) {
        if (!Save::DoSave(true)) state.SkipWithError("the save failed");
    }
    engine::AtomicFile::SetFlushEnabled(true);
}
BENCHMARK(BM_RecordsSave)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_RecordsLoad(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    PlayLateGame();
    if (!Save::DoSave(true)) state.SkipWithError("the save failed");
    for (auto _ : state) {
        MD::Reset();
        SaveDataManager::RecreateInstance();
        if (!Save::DoLoad()) state.SkipWithError("the load failed");
    }
}
BENCHMARK(BM_RecordsLoad)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
