// The offer check a scene's reward button runs: every test passes, so every rule is evaluated.

#include <benchmark/benchmark.h>

#include <memory>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "harness/EngineFixture.h"
#include "services/reward/RewardAdProcessor.h"

namespace {

using Korvane::Marquet::Reward::RewardAdProcessor;
using Korvane::Scripts::SaveData::Save;
namespace Common = Korvane::Scripts::Scenes::Common;

// The runtime is created before the save is loaded and lives until the function returns, so the
// setup and every timed check run inside it. The save is filled once; the loop only asks.
void BM_CanShowReward(benchmark::State& state) {
    auto runtime = std::make_unique<engine::testing::TestRuntime>();
    Save::DoLoad();
    Save::Store().SetRank(Common::StoreRank(5));
    Save::Store().SetBonusCustomerCoolTime(engine::TimeSpan::FromMinutes(3));
    Save::PlayerEnergy().Set(Common::Energy(5));
    const auto& shops = Korvane::Scripts::MasterData::MD::Shop().GetAllData();
    Save::ShopMaking().StartMaking(shops.back().Id(), 1, 1, engine::TimeSpan::FromMinutes(5)); // found last
    // The benchmark argument is the raw value of the enumerator, and the cast checks nothing, so
    // the 1, 2 and 5 registered below must keep matching Category.
    const auto category = static_cast<RewardAdProcessor::Category>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(RewardAdProcessor::CanShowReward(category));
}
BENCHMARK(BM_CanShowReward)->Arg(1)->Arg(2)->Arg(5);

} // namespace
