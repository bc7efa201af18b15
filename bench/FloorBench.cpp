// The store floor at its busiest: a fever frame at rank 7 with forty visitors, three balloons and
// fifty of each pick-up in flight; one visitor made; a sale turned into coins; a pool-filling frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "BusyStore.h"
#include "engine/render/DrawListBuilder.h"
#include "foundation/AddressableManager.h"
#include "harness/EngineFixture.h"
#include "store/floor/CustomerMessagePopper.h"

namespace {

using namespace store_bench;

// Leaves the timed loop to PeakFrames and reports what was out when it ended, so a reader can
// check that the load was really reached.
void BM_PeakStoreFrame(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    BusyStore store;
    rt.Step(60, Dt);  // the pools are full
    const size_t commands = PeakFrames(state, rt, store);
    state.counters["visitors"] = store.Visitors();
    state.counters["coins"] = store.floor.coinSpawner->SpawnCount();
    state.counters["balloons"] = Store::CustomerMessagePopper::MessageCount();
    state.counters["draws"] = static_cast<double>(commands);
}
// A fixed 600 iterations make each repetition cover the same ten simulated seconds, whatever the
// speed of the machine.
BENCHMARK(BM_PeakStoreFrame)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true);

// Covers cloning the prefab and Initialize together, since a visitor needs both. The prefab,
// master data and parent are fetched beforehand to keep their cost out.
void BM_CustomerCreatedAndInitialised(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    BusyStore store(false);
    rt.Step(2, Dt);
    const auto* prefab = Korvane::Scripts::Utility::AddressableManager::LoadPrefab<Store::Customer>(FloorTemplates::CustomerPath);
    const auto& data = MD::Customer().GetData(3);
    auto* parent = engine::GameObject::Create("Visitors");
    for (auto _ : state) {
        auto* customer = engine::GameObject::Instantiate(*prefab, parent->transform());
        customer->Initialize(data, 2, false, 1.5f, store.floor.routeFinder);
        state.PauseTiming();
        // Each visitor goes before the next is made, so the parent never holds more than one and
        // the rounds stay alike.
        engine::GameObject::DestroyImmediate(customer->gameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CustomerCreatedAndInitialised)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One sale's coins with a warm pool; the coins are picked and back in the pool before the next.
void BM_SaleIntoCoins(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    BusyStore store(false);
    Store::FloorTemplates::Floor& floor = store.floor;
    // Without the spawner no visitors arrive, so the only sales are those made by the loop. The
    // sixty steps after it fill the pools.
    engine::GameObject::Destroy(floor.customerSpawner->gameObject());
    rt.Step(60, Dt);
    const int money = static_cast<int>(state.range(0));
    const auto message = Store::SalesMessage::Create(Store::Sales(Money(money), Popularity(0), Energy(0)), 2,
                                                     Store::SalesMessage::SituationKind::AtStore);
    for (auto _ : state) {
        state.PauseTiming();
        // The spawner is called directly below, not through Sell, so the holder has to be given
        // the matching money here in each round.
        Save::SalesHolder().AddMoney(Money(money));
        state.ResumeTiming();
        // Calling the handler itself leaves the message system and its other listeners out of the
        // time.
        floor.coinSpawner->OnSalesEvent(message);
        state.PauseTiming();
        for (auto* coin : floor.coinSpawner->coinDropRect()->gameObject()->GetComponentsInChildren<Store::Coins::SalesCoinController>(false))
            floor.coinCollector->Collect(coin, false);
        // One simulated second gives the collected coins time to return to the pool before the
        // check below.
        rt.Step(60, Dt);
        state.ResumeTiming();
        // A coin still out would make the next round start from a different pool, so the run is
        // marked as failed. SkipWithError doesn't leave the loop, hence the break.
        if (floor.coinSpawner->SpawnCount() != 0) {
            state.SkipWithError("coins still out");
            break;
        }
    }
}
// The two amounts compare a small sale with a very large one. Each round also steps sixty untimed
// frames, so 200 rounds take far longer to run than the reported time suggests.
BENCHMARK(BM_SaleIntoCoins)->Arg(2345)->Arg(46'080'000)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);

// A frame of a newly opened store while its three pools each make one object.
void BM_PoolFillingFrame(benchmark::State& state) {
    engine::testing::TestRuntime rt;
    BusyStore store(false);
    engine::GameObject::Destroy(store.floor.customerSpawner->gameObject());
    rt.Step(2, Dt);
    // Counts the steps the present floor has had, starting with the two untimed ones above.
    int frames = 2;
    for (auto _ : state) {
        rt.Step(1, Dt);
        // From 2 to 50 is 48 timed frames per floor, so the 480 iterations cover ten floors.
        if (++frames >= 50) {
            state.PauseTiming();
            engine::GameObject::Destroy(store.floor.coinSpawner->transform()->parent()->gameObject());
            // This step lets the old floor's removal take effect before a new one is built on the
            // same tables.
            rt.Step(1, Dt);
            store.floor = FloorTemplates::BuildFloor(nullptr, store.tables, {}, nullptr, nullptr);
            // The new floor comes with its own customer spawner, which must be removed again to
            // match the first floor.
            engine::GameObject::Destroy(store.floor.customerSpawner->gameObject());
            rt.Step(2, Dt);
            frames = 2;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PoolFillingFrame)->Unit(benchmark::kMicrosecond)->Iterations(480)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
