// One frame of a busy scene's tasks and streams: 1,000 pending scaled delays and 500 live
// subscriptions whose subjects publish every frame. The empty frame is the baseline to subtract.

#include <benchmark/benchmark.h>

#include "bench/TaskRxLoad.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Timers.h"
#include "engine/task/Task.h"
#include "harness/EngineFixture.h"

namespace {

void BM_EmptyFrame(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  for (auto _ : state) rt.Step(1, 1.0 / 60);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithTaskRxLoad(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  AddTaskRxLoad(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  rt.Step(60, 1.0 / 60);  // past the start-up, into the steady churn of re-armed delays
  for (auto _ : state) rt.Step(1, 1.0 / 60);
  auto& load = rt.engine().Service<TaskRxLoad>();
  state.counters["wakeups/frame"] =
      benchmark::Counter(static_cast<double>(load.wakeups), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithTaskRxLoad)->Args({1000, 500})->Args({1000, 0})->Args({0, 500});

// 500 subscriptions that never fire: they should cost nothing per frame.
void BM_FrameWithIdleSubscriptions(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  engine::Subject<int> quiet;
  for (int i = 0; i < 500; ++i) quiet.Subscribe([](int) {});
  for (auto _ : state) rt.Step(1, 1.0 / 60);
}
BENCHMARK(BM_FrameWithIdleSubscriptions);

// Start-to-finish cost of one awaited delay: creation, queueing, resumption.
void BM_DelayRoundTrip(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  for (auto _ : state) {
    engine::Delay(0.0).Forget();
    rt.Step(1, 1.0 / 60);
  }
}
BENCHMARK(BM_DelayRoundTrip);

// 100 timers due on a 0.1 s period, each frame a few of them tick.
void BM_FrameWithIntervals(benchmark::State& state) {
  engine::testing::TestRuntime rt;
  long long ticks = 0;
  for (int i = 0; i < 100; ++i) engine::Interval(0.1 + i * 0.01).Subscribe([&ticks](int64_t) { ++ticks; });
  for (auto _ : state) rt.Step(1, 1.0 / 60);
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_FrameWithIntervals);

}  // namespace
