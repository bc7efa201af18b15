/*
 * Checks how a coroutine that awaits a tween is resumed: normally when the tween completes or is
 * killed elsewhere, and by an exception when its token is cancelled. The tests start Waiter, which
 * writes how the wait ended into a string the test owns, then compare that string, stepping frames
 * where time has to pass. An empty string means the wait is still pending.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/Tweens.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

// The body runs during the call up to its first suspension, so a wait that need not suspend has
// set outcome on return. Tween and token are copied into the coroutine, but outcome is a
// reference: declare the string before the task so that it outlives it.
Task<> Waiter(TweenHandle tween, CancellationToken token, TweenCancelBehaviour onCancel, std::string& outcome) {
  try {
    co_await AwaitTween(tween, token, onCancel);
    outcome = "done";
  } catch (const OperationCanceledException&) {
    outcome = "cancelled";
  }
}

class AwaitTweenTest : public engine::testing::EngineFixture {
 protected:
  float x = 0;
  int completes = 0;
  TweenHandle Linear(float duration = 1) {
    return Tweens::To([this] { return x; }, [this](float v) { x = v; }, 10, duration)
        .SetEase(Ease::Linear)
        .OnComplete([this] { ++completes; });
  }
};

TEST_F(AwaitTweenTest, EndsWhenTheTweenCompletes) {
  std::string outcome;
  CancellationTokenSource cts;
  Task<> wait = Waiter(Linear(), cts.Token(), TweenCancelBehaviour::Kill, outcome);
  // A default step is 1/60 s, so 30 steps are half of the one-second tween.
  Step(30);
  EXPECT_EQ(outcome, "");
  Step(30);
  EXPECT_EQ(outcome, "done");
  EXPECT_TRUE(wait.IsCompleted());
  cts.Cancel();  // too late to matter
  EXPECT_EQ(outcome, "done");
}

struct CancelCase {
  const char* name;
  TweenCancelBehaviour onCancel;
  float x;
  int completes;
};

TEST_F(AwaitTweenTest, CancellingKillsWhereItIsOrCompletesAndThrows) {
  // Cancelled half way to 10, Kill leaves x at 5 and skips OnComplete, while Complete puts x on 10
  // and runs it once.
  const CancelCase cases[] = {
      {"kill", TweenCancelBehaviour::Kill, 5, 0},
      {"complete", TweenCancelBehaviour::Complete, 10, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    x = 0;
    completes = 0;
    std::string outcome;
    CancellationTokenSource cts;
    TweenHandle tween = Linear();
    Task<> wait = Waiter(tween, cts.Token(), c.onCancel, outcome);
    Step(30);
    cts.Cancel();
    EXPECT_EQ(outcome, "cancelled");
    EXPECT_FALSE(tween.IsActive());
    EXPECT_NEAR(x, c.x, 1e-3);
    EXPECT_EQ(completes, c.completes);
    // More frames show that nothing drives x after the cancel.
    Step(30);
    EXPECT_NEAR(x, c.x, 1e-3);
  }
}

TEST_F(AwaitTweenTest, AnAlreadyCancelledTokenActsAtOnce) {
  CancellationTokenSource cts;
  cts.Cancel();
  std::string killed, completed;
  TweenHandle a = Linear();
  Task<> waitA = Waiter(a, cts.Token(), TweenCancelBehaviour::Kill, killed);
  TweenHandle b = Linear();
  Task<> waitB = Waiter(b, cts.Token(), TweenCancelBehaviour::Complete, completed);
  EXPECT_EQ(killed, "cancelled");
  EXPECT_EQ(completed, "cancelled");
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  // Only b counts, since Kill skips OnComplete.
  EXPECT_EQ(completes, 1);
}

TEST_F(AwaitTweenTest, KilledElsewhereGoneOrKeptTweensEndTheWaitNormally) {
  std::string killed, gone, kept, sequence;
  TweenHandle a = Linear();
  Task<> waitA = Waiter(a, {}, TweenCancelBehaviour::Kill, killed);
  Step(5);
  a.Kill();
  // Kill resumes the waiter within the call; no frame is needed.
  EXPECT_EQ(killed, "done");

  Task<> waitGone = Waiter(TweenHandle{}, {}, TweenCancelBehaviour::Kill, gone);
  EXPECT_EQ(gone, "done");

  // Without auto-kill the tween outlives its completion; the wait ends at the completion.
  TweenHandle b = Linear(0.5f).SetAutoKill(false);
  Task<> waitB = Waiter(b, {}, TweenCancelBehaviour::Kill, kept);
  Step(30);
  EXPECT_EQ(kept, "done");
  EXPECT_TRUE(b.IsActive());

  float y = 0;
  Sequence seq = Tweens::Sequence()
                     .Append(Tweens::To([&] { return y; }, [&](float v) { y = v; }, 1, 0.25f))
                     .AppendInterval(0.25f);
  Task<> waitSeq = Waiter(seq, {}, TweenCancelBehaviour::Kill, sequence);
  // After 20 frames (0.33 s) the inner tween is over, but the trailing interval holds the sequence
  // open until 0.5 s, frame 30.
  Step(20);
  EXPECT_EQ(sequence, "");
  Step(10);
  EXPECT_EQ(sequence, "done");
}

}  // namespace
