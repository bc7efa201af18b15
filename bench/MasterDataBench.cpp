/*
 * Times a cold load of 25 master tables from the source assets folder. The engine is created and
 * the asset root set once, ahead of the loop, because the tables are read from there. Each pass
 * then drops the tables with MD::Reset and asks each one for its row count, which makes it load
 * again.
 */
#include <benchmark/benchmark.h>

#include "data/master/MD.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"

namespace {

using Korvane::Scripts::MasterData::MD;

// Every master table from cold: read, parsed and indexed, as the first reads of a run do.
void BM_LoadAllMasterTables(benchmark::State& state) {
    engine::Engine runtime;
    engine::Assets().SetRoot(MARQUET_SOURCE_ASSETS);
    for (auto _ : state) {
        MD::Reset();
        // The total itself has no use beyond touching each table; a new table is timed only once
        // its count is added here.
        int rows = MD::Item().GetDataCount() + MD::Recipe().GetDataCount() + MD::Soldier().GetDataCount() +
                   MD::SoldierMessage().GetDataCount() + MD::Shop().GetDataCount() +
                   MD::ShopMessage().GetDataCount() + MD::ShopMaterials().GetDataCount() +
                   MD::ShopProducts().GetDataCount() + MD::Customer().GetDataCount() +
                   MD::CustomerMessage().GetDataCount() + MD::Badge().GetDataCount() + MD::Dungeon().GetDataCount() +
                   MD::DungeonStage().GetDataCount() + MD::DungeonItem().GetDataCount() +
                   MD::Monster().GetDataCount() + MD::SpawnTable().GetDataCount() + MD::Exp().GetDataCount() +
                   MD::StoreRank().GetDataCount() + MD::TableUpgrade().GetDataCount() +
                   MD::TableStock().GetDataCount() + MD::Interior().GetDataCount() + MD::Letter().GetDataCount() +
                   MD::LetterCustomer().GetDataCount() + MD::Achievement().GetDataCount() +
                   MD::CMMessage().GetDataCount();
        benchmark::DoNotOptimize(rows);
    }
    // Drops the last pass's tables while the runtime still exists.
    MD::Reset();
}
BENCHMARK(BM_LoadAllMasterTables)->Unit(benchmark::kMillisecond);

} // namespace
