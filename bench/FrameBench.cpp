// The runtime core under a busy frame: 2,000 components with an Update, 1,000 running tweens, 1,000
// pending scaled delays and 500 live subscriptions, stepped one frame at a time; the same mix grown
// to 32,000 components, most of them idle; and instantiating a 50-object window template.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/TaskRxLoad.h"
#include "bench/TweenLoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/EngineFixture.h"

namespace {

using namespace engine;

// A component that does a little work every frame, as walkers and gauges do.
class Ticker : public Component {
 public:
  Ticker() = default;
  Ticker(const Ticker&) = default;
  float value = 0;
  Ref<GameObject> partner;

 protected:
  void Update() override { value += Time::deltaTime(); }
};

void BM_FrameStep_Core(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  for (int i = 0; i < 200; ++i) {
    GameObject* go = GameObject::Create("Walker");
    for (int k = 0; k < 10; ++k) go->AddComponent<Ticker>();
  }
  AddTweenLoad(1000);
  AddTaskRxLoad(1000, 500);
  rt.Step(2);
  for (auto _ : state) rt.Step(1);
}
BENCHMARK(BM_FrameStep_Core)->Unit(benchmark::kMicrosecond);

// A component with no per-frame hook, as most of a screen's components are (images, labels,
// buttons, data holders).
class Idle : public Component {
 public:
  Idle() = default;
  Idle(const Idle&) = default;
  int value = 0;
};

// A scene that grows: `n` components on objects of eight (the transform, one that updates every
// frame, six idle), with n / 2 tweens and n / 2 pending delays, and the core frame's 500
// subscriptions. A frame's cost should grow with the work, not with the components that have none.
void BM_FrameStep_Scene(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::testing::TestRuntime rt;
  for (int i = 0; i < n / 8; ++i) {
    GameObject* go = GameObject::Create("Shelf");
    go->AddComponent<Ticker>();
    for (int k = 0; k < 6; ++k) go->AddComponent<Idle>();
  }
  AddTweenLoad(n / 2);
  AddTaskRxLoad(n / 2, 500);
  rt.Step(2);
  for (auto _ : state) rt.Step(1);
  state.counters["per_component"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStep_Scene)->Arg(1000)->Arg(32000)->Unit(benchmark::kMicrosecond);

// A window of 50 objects: a root with 7 panels of 6 items each; every object has a sprite and a
// component whose reference points inside the tree (so the copy remaps it).
std::unique_ptr<GameObject> MakeTemplate() {
  auto root = GameObject::CreateDetached("Window");
  root->AddComponent<SpriteRenderer>();
  root->AddComponent<Ticker>();
  for (int p = 0; p < 7; ++p) {
    GameObject* panel = GameObject::Create("Panel " + std::to_string(p), root->transform());
    panel->AddComponent<SpriteRenderer>()->SetSortingOrder(p);
    panel->AddComponent<Ticker>()->partner = root.get();
    for (int i = 0; i < 6; ++i) {
      GameObject* item = GameObject::Create("Item", panel->transform());
      item->transform()->SetLocalPosition({static_cast<float>(i) * 40, 0, 0});
      item->AddComponent<SpriteRenderer>();
      item->AddComponent<Ticker>()->partner = panel;
    }
  }
  return root;
}

void BM_Instantiate50(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  auto templ = MakeTemplate();
  for (auto _ : state) {
    GameObject* copy = Instantiate(*templ);
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    GameObject::DestroyImmediate(copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Instantiate50)->Unit(benchmark::kMicrosecond);

}  // namespace
