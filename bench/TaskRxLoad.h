#pragma once
// Task and stream load for frame benchmarks: scaled delays that keep re-arming (as walking customers
// and animators do), and live subscriptions on subjects published once per frame (as button and
// message streams are). Everything hangs off the current engine and goes with it.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"

class TaskRxLoad : public engine::EngineService {
 public:
  std::vector<std::unique_ptr<engine::Subject<int>>> subjects;
  long long received = 0;
  long long wakeups = 0;
  bool hooked = false;
};

inline engine::Task<> TaskRxLoadSleeper(double seconds, long long* wakeups) {
  for (;;) {
    co_await engine::Delay(seconds);
    ++*wakeups;
  }
}

// Adds `delays` pending scaled delays of 0.5 to 5 s and `subscriptions` subscriptions, 50 to a
// subject, every subject published once per frame in the input phase.
inline void AddTaskRxLoad(int delays, int subscriptions) {
  engine::Engine& e = engine::Engine::Current();
  TaskRxLoad& load = e.Service<TaskRxLoad>();
  for (int i = 0; i < delays; ++i)
    TaskRxLoadSleeper(0.5 + 4.5 * ((i * 7919) % 1000) / 1000.0, &load.wakeups).Forget();
  constexpr int kPerSubject = 50;
  for (int i = 0; i < subscriptions; ++i) {
    if (i % kPerSubject == 0) load.subjects.push_back(std::make_unique<engine::Subject<int>>());
    load.subjects.back()->Subscribe([&load](int v) { load.received += v; });
  }
  if (!load.hooked) {
    load.hooked = true;
    e.AddPhaseHook(engine::FramePhase::Input, [&load] {
      for (auto& s : load.subjects) s->OnNext(1);
    });
  }
}
