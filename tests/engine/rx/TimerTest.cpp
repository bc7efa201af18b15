/*
 * Checks timers, their tie to game objects and the awaiting of a stream, by stepping a test
 * runtime in frames of fixed length and noting on which frame something arrives. Time moves only
 * through Step, so the expectations are exact frame numbers and tick counts. Several tests finish
 * by asking the Scheduler how much is pending, because a timer that has ended or been disposed
 * must leave no work behind.
 */
#include "engine/rx/Timers.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/rx/FirstAsync.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/task/Scheduler.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

using TimerTest = engine::testing::EngineFixture;

// Subscribes and returns the frames (counted from the subscription) on which values arrived.
std::vector<int> FramesOfValues(engine::testing::TestRuntime& rt, const Observable<int64_t>& stream, int frames,
                                double dt, bool* completed = nullptr) {
  std::vector<int> at;
  // The handler reads this by reference, so each value is stamped with the frame being stepped. A
  // 0 in the result would mean that the value came during Subscribe.
  int frame = 0;
  auto sub = stream.Subscribe([&](int64_t) { at.push_back(frame); }, [&] {
    if (completed) *completed = true;
  });
  for (frame = 1; frame <= frames; ++frame) rt.Step(1, dt);
  // The handlers refer to locals of this function, so the subscription must end before it returns.
  sub.Dispose();
  return at;
}

TEST_F(TimerTest, TimersRunOnGameOrRealTime) {
  struct Case {
    const char* name;
    std::function<Observable<int64_t>()> make;
    float timeScale;
    std::vector<int> frames;  // with 0.1 s frames, over 12 frames
  };
  // At double speed each frame adds 0.2 s, so Timer(0.5) fires on frame 3, at 0.6 s. Timer(0, 0.3)
  // gives its first tick on the next frame, not inside Subscribe, and its later ticks are measured
  // from the start, so they fall on 3, 6, 9 and 12, not on 4, 7 and 10.
  const Case cases[] = {
      {"Timer(0.5)", [] { return Timer(0.5); }, 1, {5}},
      {"Timer(0.5) doubled", [] { return Timer(0.5); }, 2, {3}},
      {"Timer(0.5) frozen", [] { return Timer(0.5); }, 0, {}},
      {"Timer(0.5) unscaled, frozen", [] { return Timer(0.5, TimeKind::Unscaled); }, 0, {5}},
      {"Timer(0, 0.3): at once, then every period", [] { return Timer(0.0, 0.3); }, 1, {1, 3, 6, 9, 12}},
      {"Interval(0.4)", [] { return Interval(0.4); }, 1, {4, 8, 12}},
      {"Interval(0.4) frozen", [] { return Interval(0.4); }, 0, {}},
      {"Interval(0.4) unscaled, frozen", [] { return Interval(0.4, TimeKind::Unscaled); }, 0, {4, 8, 12}},
      {"Interval(0.01): at most once a frame", [] { return Interval(0.01).Take(3); }, 1, {1, 2, 3}},
      {"EveryUpdate, from the next frame", [] { return EveryUpdate().Take(4); }, 0, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine().SetTimeScale(c.timeScale);
    EXPECT_EQ(FramesOfValues(*rt, c.make(), 12, 0.1), c.frames);
    // This covers rows that did not fire or would tick forever too: the Dispose in FramesOfValues
    // has to take them off the scheduler.
    EXPECT_EQ(engine().Service<Scheduler>().pendingCount(), 0u);
  }
}

TEST_F(TimerTest, AOneShotTimerCompletesAndCountsUp) {
  bool completed = false;
  EXPECT_EQ(FramesOfValues(*rt, Timer(0.2), 5, 0.1, &completed), std::vector<int>{2});
  EXPECT_TRUE(completed);

  std::vector<int64_t> values;
  auto sub = Interval(0.1).Subscribe([&](int64_t v) { values.push_back(v); });
  Step(3, 0.1);
  EXPECT_EQ(values, (std::vector<int64_t>{0, 1, 2}));
}

// A component that binds a ticking timer and a subject's stream to its own lifetime.
class Ticker : public Component {
 public:
  // These point at locals of the test. They must be set between AddComponent and the first frame,
  // because Start already uses source.
  Subject<int>* source = nullptr;
  int* ticks = nullptr;
  int* values = nullptr;

 protected:
  void Start() override {
    // The handler captures this, so it must not outlive the component; AddTo(this) ties its end to
    // the component's destruction.
    Interval(0.1).Subscribe([this](int64_t) { ++*ticks; }).AddTo(this);
    source->Subscribe([this](int v) { *values += v; }).AddTo(this);
  }
};

TEST_F(TimerTest, AddToEndsWithDestroyNotWithDeactivation) {
  Subject<int> source;
  int ticks = 0, values = 0;
  auto* go = GameObject::Create("ticker");
  auto* t = go->AddComponent<Ticker>();
  t->source = &source;
  t->ticks = &ticks;
  t->values = &values;
  Step(1, 0.1);  // Start subscribes
  // The interval counts from the frame that ran Start, so that frame gives no tick and these three
  // give one each.
  Step(3, 0.1);
  EXPECT_EQ(ticks, 3);

  go->SetActive(false);
  Step(2, 0.1);
  source.OnNext(1);
  EXPECT_EQ(ticks, 5);  // inactive, still subscribed
  EXPECT_EQ(values, 1);

  go->SetActive(true);
  DestroyImmediate(go);
  EXPECT_FALSE(source.HasObservers());
  Step(5, 0.1);
  source.OnNext(1);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(values, 1);
  EXPECT_EQ(engine().Service<Scheduler>().pendingCount(), 0u);
}

TEST_F(TimerTest, AddToAnOwnerAlreadyGoneOrDisposedEarly) {
  auto* go = GameObject::Create("owner");
  int ended = 0;
  auto d = Disposable::Create([&] { ++ended; }).AddTo(go);
  d.Dispose();  // early: takes its hook off the owner
  EXPECT_EQ(ended, 1);
  Subject<int> s;
  s.Subscribe([](int) {}).AddTo(go);
  Destroy(go);  // destruction begins now, the free comes at the end of the frame
  // Still 1: with the hook gone, destroying the owner does not run the callback a second time.
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(s.HasObservers());
  auto late = s.Subscribe([](int) {}).AddTo(go);  // owner already being destroyed: ended at once
  EXPECT_TRUE(late.IsDisposed());
  // Runs the frame at whose end the owner is freed. Until then the go pointer used above was still
  // valid.
  Step();
}

TEST_F(TimerTest, FirstAsyncAwaitsTheFirstValue) {
  // The lambda captures nothing and takes its arguments by value, so they live in the coroutine's
  // own frame. A capture would live in the lambda object, and a reference could dangle while the
  // task waits.
  auto take = [](Observable<int> stream, CancellationToken token) -> Task<int> {
    co_return co_await FirstAsync(stream, token);
  };
  Subject<int> s;
  auto t = take(s, {});
  EXPECT_FALSE(t.IsCompleted());
  s.OnNext(7);
  s.OnNext(8);
  EXPECT_EQ(t.GetResult(), 7);
  EXPECT_FALSE(s.HasObservers());

  ReactiveProperty<int> p(3);
  EXPECT_EQ(take(p, {}).GetResult(), 3);  // the current value, synchronously

  CancellationTokenSource cts;
  auto cancelled = take(s, cts.Token());
  // Cancel resumes the waiting coroutine before it returns, so the task is complete on the next
  // line without a frame in between.
  cts.Cancel();
  ASSERT_TRUE(cancelled.IsCompleted());
  EXPECT_THROW(cancelled.GetResult(), OperationCanceledException);
  EXPECT_FALSE(s.HasObservers());

  auto empty = take(s, {});
  // A stream that ends without a value leaves nothing to return, so the await throws.
  s.OnCompleted();
  EXPECT_THROW(empty.GetResult(), std::runtime_error);

  // On time: the first tick of a frozen timer never comes; a scaled one does.
  engine().SetTimeScale(0);
  auto frozen = take(Timer(0.5).Select([](int64_t v) { return static_cast<int>(v); }), {});
  Step(20, 0.1);
  EXPECT_FALSE(frozen.IsCompleted());
  engine().SetTimeScale(1);
  // The 20 frozen frames added no game time, so the timer still has its full 0.5 s to go, and five
  // frames of 0.1 s are just enough.
  Step(5, 0.1);
  EXPECT_TRUE(frozen.IsCompleted());
}

TEST_F(TimerTest, ASubscriberThatThrowsIsReportedAndItsTimerStops) {
  int ticks = 0;
  Interval(0.1).Subscribe([&](int64_t) {
    ++ticks;
    throw std::runtime_error("tick failed");
  });
  EveryUpdate().Subscribe([](int64_t) { throw std::runtime_error("frame failed"); });
  int healthy = 0;
  Interval(0.1).Subscribe([&](int64_t) { ++healthy; });
  EXPECT_NO_THROW(Step(5, 0.1));
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(healthy, 5);
  EXPECT_EQ(rt->TakeErrors(), (std::vector<std::string>{"tick failed", "frame failed"}));
  // What is left is the healthy interval; the two subscriptions that threw have been taken off the
  // scheduler.
  EXPECT_EQ(engine().Service<Scheduler>().pendingCount(), 1u);
}

TEST_F(TimerTest, TimersLeftRunningAtShutdownAreFreed) {
  int ticks = 0;
  Interval(0.1).Subscribe([&](int64_t) { ++ticks; });
  Timer(0.1, 0.1).First().Subscribe([&](int64_t) { ++ticks; });
  EveryUpdate().Subscribe([&](int64_t) { ++ticks; });
  Step(3, 0.1);
  // Over three frames the interval gives 3, the timer cut by First gives 1 and EveryUpdate gives
  // 3.
  EXPECT_EQ(ticks, 7);
  rt.reset();  // the leak checker of the sanitizer build sees anything left behind
}

}  // namespace
