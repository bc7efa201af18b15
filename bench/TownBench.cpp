// The town's rules a shop screen asks at every redraw: the open shops, and which recipes each
// lists, over the shipped tables at the top rank with some friendship.

#include <benchmark/benchmark.h>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "harness/EngineFixture.h"
#include "town/TownSaveUtility.h"

namespace {

using Korvane::Scripts::MasterData::MD;
using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::Scenes::_03_Town::TownSaveUtility;

void BM_OpenShopsAndListedRecipes(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    Save::Store().SetRank(StoreRank(7));
    for (const auto& shop : MD::Shop().GetAllData()) Save::Shops().SetFriendship(shop.Id(), ShopFriendship(2));
    for (auto _ : state) {
        int listed = 0;
        const auto shops = TownSaveUtility::GetEnabledShopDataList();
        for (const auto& recipe : MD::Recipe().GetAllData()) listed += TownSaveUtility::IsRecipeVisible(recipe) ? 1 : 0;
        benchmark::DoNotOptimize(listed);
        benchmark::DoNotOptimize(shops.data());
    }
    state.counters["recipes"] = MD::Recipe().GetDataCount();
}
BENCHMARK(BM_OpenShopsAndListedRecipes)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
