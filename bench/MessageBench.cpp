#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/MessageSystem.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::Scenes::Main::MessageSystem;

struct BenchSalesMessage {
    int TableId = 0;
    int64_t Money = 0;
};

// Subscribes the way the game's components do: filtered by table, bound to the component.
class SalesListener : public Korvane::CustomMonoBehaviour {
public:
    void Listen(int tableId, int64_t* total) {
        MessageSystem::Receive<BenchSalesMessage>()
            .Where([tableId](const BenchSalesMessage& m) { return tableId < 0 || m.TableId == tableId; })
            .Subscribe([total](const BenchSalesMessage& m) { *total += m.Money; })
            .AddTo(this);
    }
};

// One message to 20 subscribers: half of them take every table, half filter on their own.
void BM_MessagePublishTo20Subscribers(benchmark::State& state) {
    engine::testing::TestRuntime runtime;
    int64_t total = 0;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Listener");
        go->AddComponent<SalesListener>()->Listen(i % 2 == 0 ? -1 : i / 2, &total);
    }
    int table = 0;
    for (auto _ : state) {
        MessageSystem::Publish(BenchSalesMessage{table, 10});
        table = (table + 1) % 6;
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_MessagePublishTo20Subscribers);

// A type nobody listens to: the cost of a message that is dropped.
void BM_MessagePublishWithoutSubscribers(benchmark::State& state) {
    engine::testing::TestRuntime runtime;
    for (auto _ : state) MessageSystem::Publish(BenchSalesMessage{1, 10});
}
BENCHMARK(BM_MessagePublishWithoutSubscribers);

} // namespace
