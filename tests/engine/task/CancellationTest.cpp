#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

using CancellationTest = engine::testing::EngineFixture;

struct WaitCase {
  const char* name;
  std::function<Task<>(CancellationToken)> wait;
};

const std::vector<WaitCase>& Waits() {
  static const std::vector<WaitCase> cases = {
      {"Delay scaled", [](CancellationToken t) { return Delay(2.0, TimeKind::Scaled, t); }},
      {"Delay unscaled", [](CancellationToken t) { return Delay(2.0, TimeKind::Unscaled, t); }},
      {"DelayFrame", [](CancellationToken t) { return DelayFrame(100, t); }},
      {"NextFrame", [](CancellationToken t) { return NextFrame(t); }},
      {"Yield", [](CancellationToken t) { return Yield(t); }},
      {"WaitUntil", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
      {"WaitWhile", [](CancellationToken t) { return WaitWhile([] { return true; }, t); }},
  };
  return cases;
}

// Awaits the wait and writes down how it ended.
Task<> Outcome(Task<> wait, std::string* out) {
  try {
    co_await std::move(wait);
    *out = "done";
  } catch (const OperationCanceledException&) {
    *out = "canceled";
  }
}

TEST_F(CancellationTest, AnAlreadyCancelledTokenFailsTheWaitAtOnce) {
  CancellationTokenSource cts;
  cts.Cancel();
  for (const auto& c : Waits()) {
    SCOPED_TRACE(c.name);
    std::string outcome;
    auto t = Outcome(c.wait(cts.Token()), &outcome);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(outcome, "canceled");
  }
  EXPECT_EQ(engine().Service<Scheduler>().pendingCount(), 0u);
}

TEST_F(CancellationTest, CancellingDuringTheWaitResumesInsideCancel) {
  for (const auto& c : Waits()) {
    SCOPED_TRACE(c.name);
    CancellationTokenSource cts;
    std::string outcome;
    auto t = Outcome(c.wait(cts.Token()), &outcome);
    ASSERT_EQ(outcome, "") << "finished before the cancel";
    cts.Cancel();
    EXPECT_EQ(outcome, "canceled");  // no frame needed
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(engine().Service<Scheduler>().pendingCount(), 0u);  // taken off the scheduler too
    Step(3);
  }
  EXPECT_TRUE(rt->errors().empty());
}

TEST_F(CancellationTest, CancellingAfterTheWaitFinishedChangesNothing) {
  CancellationTokenSource cts;
  std::string outcome;
  auto t = Outcome(Delay(0.0, cts.Token()), &outcome);
  Step();
  ASSERT_EQ(outcome, "done");
  // Forgotten waits that finished have freed their frames; the token must not reach into them.
  std::string forgotten[3];
  Outcome(Delay(0.0, TimeKind::Unscaled, cts.Token()), &forgotten[0]).Forget();
  Outcome(NextFrame(cts.Token()), &forgotten[1]).Forget();
  Outcome(WaitUntil([] { return true; }, cts.Token()), &forgotten[2]).Forget();
  Step(2);
  EXPECT_EQ(engine().Service<Scheduler>().detachedCount(), 0u);
  cts.Cancel();
  cts.Cancel();  // twice: still nothing
  EXPECT_EQ(outcome, "done");
  for (const auto& f : forgotten) EXPECT_EQ(f, "done");
  EXPECT_NO_THROW(t.GetResult());
  EXPECT_TRUE(rt->errors().empty());
}

TEST_F(CancellationTest, APredicateThatCancelsItsOwnWaitEndsItSafely) {
  // The wait's frame is freed inside the predicate's call; the predicate must not return into it.
  struct Case {
    const char* name;
    bool holds;  // what the predicate returns after cancelling
    bool throws;
  };
  const Case cases[] = {{"returns false", false, false}, {"returns true", true, false}, {"throws", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CancellationTokenSource cts;
    std::string outcome;
    int calls = 0;
    Outcome(WaitUntil(
                [&] {
                  ++calls;
                  cts.Cancel();
                  if (c.throws) throw std::runtime_error("after cancelling");
                  return c.holds;
                },
                cts.Token()),
            &outcome)
        .Forget();
    Step(3);
    EXPECT_EQ(outcome, "canceled");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine().Service<Scheduler>().pendingCount(), 0u);
    EXPECT_EQ(engine().Service<Scheduler>().detachedCount(), 0u);
  }
  // The cancellation came first, so nobody awaits the throw any more: it goes to the error hook.
  EXPECT_EQ(rt->TakeErrors(), std::vector<std::string>{"after cancelling"});
}

TEST_F(CancellationTest, ManyCancelledFrozenWaitsDoNotStayQueued) {
  engine().SetTimeScale(0);
  CancellationTokenSource cts;
  for (int i = 0; i < 1000; ++i) Delay(10.0, cts.Token()).Forget();
  EXPECT_EQ(engine().Service<Scheduler>().pendingCount(), 1000u);
  cts.Cancel();
  Step();
  EXPECT_EQ(engine().Service<Scheduler>().pendingCount(), 0u);
  EXPECT_EQ(engine().Service<Scheduler>().detachedCount(), 0u);
}

TEST_F(CancellationTest, ALinkedSourceFollowsEachOfItsParentsButNotTheOtherWay) {
  struct Case {
    const char* name;
    bool preCancelA;  // parent A cancelled before linking
    bool moveOut;     // the linked source is moved out of the pointer it came in
    int cancel;       // 0: parent A, 1: parent B, 2: the linked source itself
  };
  const Case cases[] = {
      {"first parent", false, false, 0},
      {"second parent", false, false, 1},
      {"the linked source itself", false, false, 2},
      {"a parent already cancelled", true, false, 1},
      {"moved out of its pointer, first parent", false, true, 0},
      {"moved out of its pointer, second parent", false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CancellationTokenSource a, b;
    if (c.preCancelA) a.Cancel();
    auto made = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    CancellationTokenSource moved;
    CancellationTokenSource* linked = made.get();
    if (c.moveOut) {
      moved = std::move(*made);
      made.reset();
      linked = &moved;
    }
    EXPECT_EQ(linked->IsCancellationRequested(), c.preCancelA);
    std::string outcome;
    auto t = Outcome(Delay(5.0, linked->Token()), &outcome);
    if (c.cancel == 0) a.Cancel();
    if (c.cancel == 1) b.Cancel();
    if (c.cancel == 2) linked->Cancel();
    EXPECT_TRUE(linked->IsCancellationRequested());
    EXPECT_EQ(outcome, "canceled");  // resumed inside the parent's Cancel
    EXPECT_EQ(a.IsCancellationRequested(), c.preCancelA || c.cancel == 0);
    EXPECT_EQ(b.IsCancellationRequested(), c.cancel == 1);
  }

  // A linked source dropped before its parent is cancelled leaves nothing behind on the parent.
  CancellationTokenSource parent;
  CancellationToken orphan;
  {
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    orphan = linked->Token();
  }
  parent.Cancel();
  EXPECT_FALSE(orphan.IsCancellationRequested());
  EXPECT_TRUE(rt->errors().empty());
}

// ---- a component whose wait is bound to its lifetime ----

struct Trace {
  int finished = 0;
  int cancelled = 0;
  int cancelledAgain = 0;
  bool destroyingWhenCancelled = false;
};

class Sleeper : public Component {
 public:
  Trace* trace = nullptr;
  bool keepTask = false;  // hold the task as a member instead of forgetting it
  int polls = 0;

 protected:
  void Start() override {
    auto t = Sleep();
    if (keepTask) _task = std::move(t);
    else t.Forget();
    Watch().Forget();
  }

 private:
  Task<> Sleep() {
    auto token = GetCancellationTokenOnDestroy();
    bool cancelled = false;
    try {
      co_await Delay(5.0, token);
      ++trace->finished;
    } catch (const OperationCanceledException&) {
      cancelled = true;
    }
    if (!cancelled) co_return;
    // Still inside Cancel(): the component's memory is valid and its destruction has begun.
    ++polls;
    trace->destroyingWhenCancelled = IsDestroyRequested();
    ++trace->cancelled;
    try {
      co_await NextFrame(token);  // the token stays cancelled: no suspension into freed memory
      ++trace->finished;
    } catch (const OperationCanceledException&) {
      ++trace->cancelledAgain;
    }
  }
  // Its predicate reads the component each frame; it must stop with the component.
  Task<> Watch() { co_await WaitUntil([this] { return ++polls > 1'000'000; }, GetCancellationTokenOnDestroy()); }

  Task<> _task;
};

TEST_F(CancellationTest, AWaitBoundToADestroyedComponentNeverResumesIntoFreedMemory) {
  struct Case {
    const char* name;
    bool keepTask;
    std::function<void(GameObject* root, GameObject* holder, Sleeper* s)> destroy;
  };
  const Case cases[] = {
      {"DestroyImmediate of the object", false, [](GameObject*, GameObject* h, Sleeper*) { DestroyImmediate(h); }},
      {"deferred Destroy of the object", false, [](GameObject*, GameObject* h, Sleeper*) { Destroy(h); }},
      {"DestroyImmediate of the component", false, [](GameObject*, GameObject*, Sleeper* s) { DestroyImmediate(s); }},
      {"DestroyImmediate of a parent", false, [](GameObject* r, GameObject*, Sleeper*) { DestroyImmediate(r); }},
      {"task held by the component", true, [](GameObject*, GameObject* h, Sleeper*) { DestroyImmediate(h); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Trace trace;
    auto* root = GameObject::Create("root");
    Ref<GameObject> rootRef(root);
    auto* holder = GameObject::Create("holder", root->transform());
    auto* s = holder->AddComponent<Sleeper>();
    s->trace = &trace;
    s->keepTask = c.keepTask;
    Step(10);
    c.destroy(root, holder, s);
    EXPECT_EQ(trace.cancelled, 1);  // synchronously, at the destroy call
    EXPECT_EQ(trace.cancelledAgain, 1);
    EXPECT_TRUE(trace.destroyingWhenCancelled);
    Step(400);  // well past the 5 s
    EXPECT_EQ(trace.finished, 0);
    EXPECT_EQ(engine().Service<Scheduler>().pendingCount(), 0u);
    if (rootRef) DestroyImmediate(rootRef.get());
  }
  EXPECT_TRUE(rt->errors().empty());
}

}  // namespace
