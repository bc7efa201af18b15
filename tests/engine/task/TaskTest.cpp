/*
 * Checks how tasks start, finish, pass on results and failures, and get freed. Most tests hold a
 * coroutine at a TaskCompletionSource, complete the source by hand, and look at a log, at
 * GetResult or at the runtime's error list, often without stepping a frame, since completing a
 * source resumes its awaiters inside the call. A failure goes either to whoever observes the task
 * or to the error hook. The last tests destroy the runtime while tasks still wait, so nothing may
 * use the engine after that point.
 */
#include "engine/task/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/task/TaskCompletionSource.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

using TaskTest = engine::testing::EngineFixture;
using Strings = std::vector<std::string>;

Task<int> Twice(Task<int> inner) { co_return 2 * co_await std::move(inner); }

// The unreachable co_return makes this a coroutine. Without it the exception would be thrown
// straight at the caller instead of being stored in the returned task.
Task<> Throw(std::string message) {
  throw std::runtime_error(message);
  co_return;
}

// The gate is taken by value: copies of a source share one completion, so the caller's own copy
// releases this coroutine.
Task<> ThrowAfter(TaskCompletionSource<> gate, std::string message) {
  co_await gate.Task();
  throw std::runtime_error(message);
}

// The log is a plain pointer and must outlive the task, which writes to it again after the wait.
// The first entry is written during the call itself, before the caller gets the task back.
Task<> Record(std::vector<std::string>* log, std::string before, Task<> wait, std::string after) {
  log->push_back(std::move(before));
  co_await std::move(wait);
  log->push_back(std::move(after));
}

TEST_F(TaskTest, RunsSynchronouslyUntilItsFirstRealSuspension) {
  Strings log;
  TaskCompletionSource<> gate;
  auto t = Record(&log, "before", gate.Task(), "after");
  EXPECT_EQ(log, Strings{"before"});
  EXPECT_FALSE(t.IsCompleted());
  gate.TrySetResult();
  EXPECT_EQ(log, (Strings{"before", "after"}));  // resumed inside TrySetResult
  EXPECT_TRUE(t.IsCompleted());

  // Nothing to wait for: the whole body runs inside the call.
  auto done = Record(&log, "b2", CompletedTask(), "a2");
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_EQ(log.back(), "a2");
}

TEST_F(TaskTest, ResultsAndFailuresFlowThroughAwait) {
  auto doubled = Twice(Task<int>::FromResult(21));
  ASSERT_TRUE(doubled.IsCompleted());
  EXPECT_EQ(doubled.GetResult(), 42);

  TaskCompletionSource<int> source;
  auto pending = Twice(source.Task());
  // Asking a running task for its result throws logic_error rather than blocking, and does no
  // harm: the same task gives 10 once the source is set to 5.
  EXPECT_THROW(pending.GetResult(), std::logic_error);
  source.TrySetResult(5);
  EXPECT_EQ(pending.GetResult(), 10);

  TaskCompletionSource<int> failing;
  auto failed = Twice(failing.Task());
  failing.TrySetException(std::make_exception_ptr(std::runtime_error("boom")));
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_THROW(failed.GetResult(), std::runtime_error);
  EXPECT_TRUE(rt->errors().empty());  // observed by GetResult: not reported

  // A default-constructed task has no coroutine behind it, and GetResult reports that as
  // logic_error too.
  Task<> empty;
  EXPECT_THROW(empty.GetResult(), std::logic_error);
}

TEST_F(TaskTest, ExceptionsNobodyObservesReachTheErrorHookCancellationDoesNot) {
  // Forgotten, failing at once.
  Throw("sync").Forget();
  // TakeErrors also empties the list, so each later check sees just the failures that came after
  // it.
  EXPECT_EQ(rt->TakeErrors(), Strings{"sync"});

  // Forgotten, failing later on a frame.
  TaskCompletionSource<> gate;
  ThrowAfter(gate, "later").Forget();
  EXPECT_TRUE(rt->errors().empty());
  gate.TrySetResult();
  EXPECT_EQ(rt->TakeErrors(), Strings{"later"});

  // Dropped while running behaves like Forget.
  TaskCompletionSource<> gate2;
  { auto dropped = ThrowAfter(gate2, "dropped"); }
  gate2.TrySetResult();
  EXPECT_EQ(rt->TakeErrors(), Strings{"dropped"});

  // A finished, failed task dropped without anyone looking at it.
  { auto unobserved = Throw("unobserved"); }
  EXPECT_EQ(rt->TakeErrors(), Strings{"unobserved"});

  // Cancellation is normal: silent whichever way it ends.
  CancellationTokenSource cts;
  Delay(1.0, cts.Token()).Forget();
  { auto held = Delay(1.0, cts.Token()); }
  cts.Cancel();
  CancellationTokenSource cancelled;
  cancelled.Cancel();
  Delay(1.0, cancelled.Token()).Forget();
  // Gives the scheduler two passes in which a late report from one of the cancelled waits would
  // show up.
  Step(2);
  EXPECT_TRUE(rt->errors().empty());
}

TEST_F(TaskTest, ADebugBuildAlsoPrintsAForgottenTasksFailure) {
  ::testing::internal::CaptureStderr();
  Throw("printed").Forget();
  CancellationTokenSource cts;
  cts.Cancel();
  Delay(1.0, cts.Token()).Forget();
  // Reading the text also ends the capture, so it comes before the expectations and their own
  // output is not swallowed.
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(rt->TakeErrors(), Strings{"printed"});  // the hook hears it in every build
#ifdef NDEBUG
  EXPECT_EQ(printed, "");
#else
  EXPECT_NE(printed.find("printed"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("canceled"), std::string::npos) << printed;  // cancellation stays silent
#endif
}

TEST_F(TaskTest, AnExceptionInAContinuationNeverEscapesTheFrame) {
  auto run = []() -> Task<> {
    co_await Delay(0.0);
    throw std::runtime_error("in continuation");
  };
  run().Forget();
  // The scheduler resumes the coroutine inside Step. The throw is stored in the forgotten task and
  // handed to the hook, so the frame loop carries on.
  EXPECT_NO_THROW(Step());
  EXPECT_EQ(rt->TakeErrors(), Strings{"in continuation"});
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndRethrowsTheFirstFailureInArgumentOrder) {
  TaskCompletionSource<> a, b, c;
  auto all = WhenAll(a.Task(), b.Task(), c.Task());
  // b fails while a and c are still running, yet the combined task stays pending until the last
  // one ends. Its failure is held back until then, and b's is rethrown because b stands before c
  // in the arguments.
  b.TrySetException(std::make_exception_ptr(std::runtime_error("b")));
  a.TrySetResult();
  EXPECT_FALSE(all.IsCompleted());  // c still runs
  c.TrySetException(std::make_exception_ptr(std::runtime_error("c")));
  ASSERT_TRUE(all.IsCompleted());
  try {
    all.GetResult();
    FAIL() << "expected a failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "b");
  }
  EXPECT_TRUE(rt->errors().empty());  // c's failure went to WhenAll, not to the hook

  std::vector<Task<int>> values;
  TaskCompletionSource<int> late;
  values.push_back(Task<int>::FromResult(1));
  values.push_back(late.Task());
  auto results = WhenAll(std::move(values));
  late.TrySetResult(2);
  // Values are returned by position in the input vector: the ready task gives element 0 and the
  // late one element 1.
  EXPECT_EQ(results.GetResult(), (std::vector<int>{1, 2}));
}

TEST_F(TaskTest, WhenAnyGivesTheFirstToFinishAndLetsTheOthersRunOn) {
  TaskCompletionSource<> a, b;
  Strings log;
  auto ta = Record(&log, "a0", a.Task(), "a1");
  auto tb = Record(&log, "b0", b.Task(), "b1");
  auto any = WhenAny(std::move(ta), std::move(tb));
  b.TrySetResult();
  ASSERT_TRUE(any.IsCompleted());
  // The result is the zero-based position of the winner, so 1 stands for tb.
  EXPECT_EQ(any.GetResult(), 1);
  // Assigning an empty task drops the WhenAny result. ta must still run to its end when its gate
  // opens, which the final "a1" in the log proves.
  any = Task<int>();  // the loser is not tied to the result
  a.TrySetResult();
  EXPECT_EQ(log, (Strings{"a0", "b0", "b1", "a1"}));

  // An already finished task wins at once; a loser that fails later is reported, not lost.
  TaskCompletionSource<> gate;
  // The first argument is still waiting at its gate, so the completed second one wins without a
  // frame. The loser's exception has no awaiter left and goes to the hook when the gate opens.
  auto first = WhenAny(ThrowAfter(gate, "loser"), CompletedTask());
  EXPECT_EQ(first.GetResult(), 1);
  gate.TrySetResult();
  EXPECT_EQ(rt->TakeErrors(), Strings{"loser"});

  // The first to finish failed: WhenAny fails with it.
  auto failing = WhenAny(Throw("winner"), Delay(1.0));
  EXPECT_THROW(failing.GetResult(), std::runtime_error);
}

TEST_F(TaskTest, TaskCompletionSourceCompletesOnceAndResumesEveryAwaiterInOrder) {
  TaskCompletionSource<int> source;
  Strings log;
  // Each coroutine holds its own copy of the source, and all copies share one state, so a single
  // TrySetResult wakes both waiters in the order they began waiting.
  auto wait = [](TaskCompletionSource<int> s, Strings* out, std::string name) -> Task<> {
    int v = co_await s.Task();
    out->push_back(name + std::to_string(v));
  };
  auto first = wait(source, &log, "x");
  auto second = wait(source, &log, "y");
  EXPECT_TRUE(source.TrySetResult(3));
  // Only the first completion counts. Later attempts return false and leave the value alone, which
  // is why the third waiter below still reads 3.
  EXPECT_FALSE(source.TrySetResult(4));
  EXPECT_FALSE(source.TrySetCanceled());
  EXPECT_EQ(log, (Strings{"x3", "y3"}));
  auto third = wait(source, &log, "z");  // already complete: no suspension
  EXPECT_EQ(log.back(), "z3");

  TaskCompletionSource<> canceled;
  auto c = canceled.Task();
  canceled.TrySetCanceled();
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_THROW(c.GetResult(), OperationCanceledException);
}

TEST_F(TaskTest, AwaitingAnAsyncOperation) {
  auto op = std::make_shared<AsyncOperation>();
  Strings log;
  // The shared_ptr is a parameter, so the coroutine's frame keeps the operation alive for as long
  // as it waits.
  auto waitFor = [](std::shared_ptr<AsyncOperation> o, Strings* out) -> Task<> {
    co_await o;
    out->push_back("done");
  };
  auto t = waitFor(op, &log);
  EXPECT_TRUE(log.empty());
  op->Complete();
  EXPECT_EQ(log, Strings{"done"});
  EXPECT_TRUE(t.IsCompleted());

  auto again = waitFor(op, &log);  // already done
  EXPECT_TRUE(again.IsCompleted());

  auto failing = std::make_shared<AsyncOperation>();
  auto f = waitFor(failing, &log);
  // Completing with a message means failure: the awaiting task ends with a runtime_error carrying
  // exactly that text.
  failing->Complete("scene 'Nowhere' is not registered");
  try {
    f.GetResult();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "scene 'Nowhere' is not registered");
  }
}

TEST_F(TaskTest, AnOperationThatOutlivesTheEngineDoesNotResumeAFreedTask) {
  auto op = std::make_shared<AsyncOperation>();
  auto waitFor = [](std::shared_ptr<AsyncOperation> o) -> Task<> { co_await o; };
  waitFor(op).Forget();
  // The test still holds the operation, so it survives the engine with a waiter registered on it.
  // That registration has to be dropped along with the task's frame, or Complete would resume
  // freed memory.
  rt.reset();     // frees the forgotten, still-waiting task
  op->Complete();  // must not touch it
}

// Records its own destruction, to show that the engine frees waiting frames at shutdown.
struct Flag {
  bool* set;
  // Runs when the coroutine frame holding the Flag is destroyed, during rt.reset() in the test
  // below, so the bool must outlive the engine. Build it in place: a temporary copy would set the
  // bool too early.
  ~Flag() { *set = true; }
};

TEST_F(TaskTest, ShutdownFreesForgottenTasksThatNeverFinish) {
  bool freedA = false, freedB = false, freedChild = false;
  TaskCompletionSource<> never;
  auto onSource = [](TaskCompletionSource<> s, bool* f) -> Task<> {
    Flag flag{f};
    co_await s.Task();
  };
  auto onDelay = [](bool* f, bool* child) -> Task<> {
    Flag flag{f};
    auto inner = [](bool* c) -> Task<> {
      Flag flag{c};
      co_await Delay(1e9);
    };
    co_await inner(child);
  };
  onSource(never, &freedA).Forget();
  onDelay(&freedB, &freedChild).Forget();
  // With game time frozen the scaled delay makes no progress at all, so the steps cannot finish
  // it.
  engine().SetTimeScale(0);
  Step(3);
  // Two tasks were forgotten. The inner coroutine is not counted because its awaiting parent owns
  // it, and it is freed together with that parent.
  EXPECT_EQ(engine().Service<Scheduler>().detachedCount(), 2u);
  EXPECT_FALSE(freedA || freedB || freedChild);
  rt.reset();
  EXPECT_TRUE(freedA && freedB && freedChild);
  never.TrySetResult();  // resumes nothing: the waiter is gone
}

}  // namespace
