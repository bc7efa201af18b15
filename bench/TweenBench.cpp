// The tween phase of a frame with many running tweens (moves, scales, spins; see TweenLoad.h).

#include <benchmark/benchmark.h>

#include "bench/TweenLoad.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "harness/EngineFixture.h"

namespace {

// The tween phase alone.
void BM_TweenPhase(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  AddTweenLoad(static_cast<int>(state.range(0)));
  rt.Step(2);  // start values read, time moving
  engine::TweenManager& tweens = engine::Tweens::Manager();
  for (auto _ : state) tweens.Update();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenPhase)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A whole headless frame carrying the load.
void BM_FrameWithTweens(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  AddTweenLoad(static_cast<int>(state.range(0)));
  rt.Step(2);
  for (auto _ : state) rt.Step(1);
}
BENCHMARK(BM_FrameWithTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Short-lived tweens: a thousand one-frame moves made and finished every frame, as bursts of
// pick-ups make them.
void BM_TweenChurn(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  engine::GameObject* go = engine::GameObject::Create("churn");
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) engine::DOLocalMoveX(go->transform(), static_cast<float>(i), 0);
    rt.Step(1);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
