/*
 * Tests the clock of a tween: loops, delays, time scale, pausing, jumping, completing and
 * restarting. Most cases drive the fixture's x, or a local float, through a getter and setter,
 * step a fixed number of frames, and compare the value with one worked out by hand. Frames of 0.05
 * s keep that simple, since a linear run from 0 to 10 in one second gains 0.5 a frame. The later
 * tests cover callbacks that move their own tween, and handles whose tween or whole runtime is
 * gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

class TweenTimingTest : public engine::testing::EngineFixture {
 protected:
  float x = 0;
  // Linear easing makes x proportional to elapsed time. The start value comes from x itself, so
  // tests that run several tweens set x back to 0 in between.
  TweenHandle Linear(float end = 10, float duration = 1) {
    return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
  }
};

// Sample times must rise and be multiples of 0.05, because the test only steps forward, by the
// difference between two samples.
struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  std::vector<std::pair<double, float>> samples;  // (seconds since start, expected value)
};

TEST_F(TweenTimingTest, LoopsRestartGoBackOrBuildOn) {
  // Incremental starts each cycle where the last one ended: at 2.5 s two cycles have added 20 and
  // half of the third adds 5, giving 25. In the endless yoyo, 11.25 s lies in a backward cycle, so
  // x is 10 - 2.5 = 7.5.
  const LoopCase cases[] = {
      {"restart x3", 3, LoopType::Restart, {{0.5, 5}, {1.5, 5}, {2.25, 2.5f}, {3, 10}}},
      {"yoyo x2", 2, LoopType::Yoyo, {{0.5, 5}, {1.25, 7.5f}, {1.75, 2.5f}, {2, 0}}},
      {"yoyo x3", 3, LoopType::Yoyo, {{1.5, 5}, {2.25, 2.5f}, {3, 10}}},
      {"incremental x3", 3, LoopType::Incremental, {{0.5, 5}, {1.5, 15}, {2.5, 25}, {3, 30}}},
      {"endless", -1, LoopType::Restart, {{0.5, 5}, {10.25, 2.5f}, {100.75, 7.5f}}},
      {"endless yoyo", -1, LoopType::Yoyo, {{1.25, 7.5f}, {11.25, 7.5f}, {12.25, 2.5f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    x = 0;
    int completes = 0;
    TweenHandle h = Linear().SetLoops(c.loops, c.type).OnComplete([&] { ++completes; });
    double now = 0;
    for (auto [at, expected] : c.samples) {
      // Rounded rather than truncated, since 0.05 has no exact binary form and a quotient just
      // under 20 would lose a frame.
      Step(static_cast<int>(std::lround((at - now) / 0.05)), 0.05);
      now = at;
      EXPECT_NEAR(x, expected, 1e-3) << "at " << at;
    }
    if (c.loops < 0) {
      EXPECT_TRUE(h.IsPlaying());
      EXPECT_EQ(completes, 0);
      EXPECT_EQ(h.Duration(), std::numeric_limits<float>::infinity());
      // An endless tween would go on writing x during the next case.
      h.Kill();
    } else {
      EXPECT_EQ(completes, 1);
      EXPECT_FALSE(h.IsActive());
    }
  }
}

TEST_F(TweenTimingTest, YoyoPlaysTheEaseBackwardsOnTheWayBack) {
  Tweens::To([this] { return x; }, [this](float v) { x = v; }, 10, 1).SetLoops(2, LoopType::Yoyo);
  Step(5, 0.05);
  EXPECT_NEAR(x, 4.375f, 1e-3);  // OutQuad at 0.25
  // 35 frames make 1.75 s. Easing the way back afresh would give 10 * (1 - 0.9375) = 0.625 here
  // instead of 4.375.
  Step(30, 0.05);
  EXPECT_NEAR(x, 4.375f, 1e-3);  // on the way back, 0.25 from the start again
}

TEST_F(TweenTimingTest, ZeroLengthTweenCompletesOnTheNextUpdateNotAtCreation) {
  int completes = 0;
  TweenHandle h = Linear(10, 0).OnComplete([&] { ++completes; });
  EXPECT_EQ(x, 0);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(h.IsActive());
  Step();
  EXPECT_EQ(x, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(h.IsActive());

  bool called = false;
  Tweens::DelayedCall(0, [&] { called = true; }, false);
  EXPECT_FALSE(called);
  Step();
  EXPECT_TRUE(called);
}

TEST_F(TweenTimingTest, DelayHoldsTheStartAndOnStart) {
  bool started = false;
  int updates = 0;
  x = 3;
  TweenHandle h = Linear().SetDelay(0.5f).OnStart([&] { started = true; }).OnUpdate([&] { ++updates; });
  Step(5, 0.05);
  x = 0;  // the start value is read when the delay is over
  // Nine frames in all, 0.45 s, so one short of the delay.
  Step(4, 0.05);
  EXPECT_FALSE(started);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(h.Elapsed(), 0);
  // The first of these frames reaches 0.5 s exactly and already counts as an update, hence 11
  // updates for half a second of movement. Had the start been read as 3, x would be 6.5.
  Step(11, 0.05);
  EXPECT_TRUE(started);
  EXPECT_EQ(updates, 11);
  EXPECT_NEAR(x, 5, 1e-3);
  EXPECT_NEAR(h.Elapsed(), 0.5f, 1e-4);
}

TEST_F(TweenTimingTest, TimeScaleZeroFreezesScaledTweensNotUnscaledOnes) {
  float unscaled = 0;
  Linear();
  // SetUpdate(true) makes the tween ignore the time scale, as the last argument of DelayedCall
  // does for calls.
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
  bool scaledCall = false, unscaledCall = false;
  Tweens::DelayedCall(0.5f, [&] { scaledCall = true; }, false);
  Tweens::DelayedCall(0.5f, [&] { unscaledCall = true; }, true);
  Step(2, 0.05);
  engine().SetTimeScale(0);
  Step(10, 0.05);
  EXPECT_NEAR(x, 1, 1e-3);
  EXPECT_NEAR(unscaled, 6, 1e-3);
  EXPECT_FALSE(scaledCall);
  EXPECT_TRUE(unscaledCall);
  engine().SetTimeScale(2);
  // Three frames at double speed add 0.3 s to the scaled clock, making 0.4 s, so the scaled call
  // needs one more frame to reach 0.5 s. The unscaled clock stands at 15 frames, 0.75 s.
  Step(3, 0.05);
  EXPECT_NEAR(x, 4, 1e-3);
  EXPECT_NEAR(unscaled, 7.5f, 1e-3);
  EXPECT_FALSE(scaledCall);
  Step(1, 0.05);
  EXPECT_TRUE(scaledCall);
}

TEST_F(TweenTimingTest, PausePlayGotoAndState) {
  TweenHandle h = Linear();
  Step(10, 0.05);
  h.Pause();
  EXPECT_FALSE(h.IsPlaying());
  Step(20, 0.05);
  EXPECT_NEAR(x, 5, 1e-3);
  h.Play();
  EXPECT_TRUE(h.IsPlaying());
  Step(5, 0.05);
  EXPECT_NEAR(x, 7.5f, 1e-3);
  EXPECT_NEAR(h.Elapsed(), 0.75f, 1e-4);
  EXPECT_FLOAT_EQ(h.Duration(), 1);

  h.Goto(0.2f);  // pauses there
  EXPECT_NEAR(x, 2, 1e-3);
  EXPECT_FALSE(h.IsPlaying());
  Step(5, 0.05);
  EXPECT_NEAR(x, 2, 1e-3);
  // The second argument keeps it playing, so two frames take it from 0.4 s to 0.5 s.
  h.Goto(0.4f, true);
  Step(2, 0.05);
  EXPECT_NEAR(x, 5, 1e-3);

  h.Kill();
  x = 0;
  TweenHandle looped = Linear(10, 1).SetLoops(-1);
  looped.Goto(2.5f, true);  // half way through the third cycle
  EXPECT_NEAR(x, 5, 1e-3);
  // False leaves out the finished cycles: 2.5 s less two whole ones.
  EXPECT_NEAR(looped.Elapsed(false), 0.5f, 1e-4);
  EXPECT_NEAR(looped.Elapsed(), 2.5f, 1e-4);
}

TEST_F(TweenTimingTest, CompleteAndKillWithCompleteJumpToTheEnd) {
  std::vector<std::string> log;
  TweenHandle a = Linear()
                      .SetDelay(1)
                      .OnComplete([&] { log.push_back("a complete"); })
                      .OnKill([&] { log.push_back("a kill"); });
  // No frame has run and the delay is still ahead, yet the end value is written at once.
  a.Complete();
  EXPECT_EQ(x, 10);
  EXPECT_FALSE(a.IsActive());

  float y = 0;
  TweenHandle b = Tweens::To([&] { return y; }, [&](float v) { y = v; }, 4, 1)
                      .OnComplete([&] { log.push_back("b complete"); })
                      .OnKill([&] { log.push_back("b kill"); });
  Step(3);
  b.Kill(true);
  EXPECT_EQ(y, 4);

  float z = 0;
  TweenHandle c = Tweens::To([&] { return z; }, [&](float v) { z = v; }, 4, 1)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { log.push_back("c complete"); })
                      .OnKill([&] { log.push_back("c kill"); });
  Step(15, 0.01);
  // Without true there is no completion, so the log gets "c kill" but no "c complete". 15 frames
  // of 0.01 s leave z at 4 * 0.15 = 0.6.
  c.Kill();
  Step(100);
  EXPECT_NEAR(z, 0.6f, 1e-3);  // left where it was
  EXPECT_EQ(log, (std::vector<std::string>{"a complete", "a kill", "b complete", "b kill", "c kill"}));
}

// When a callback completes or moves the tween that is being updated, the rest of that update must
// not overwrite the result or complete it twice.
TEST_F(TweenTimingTest, ACallbackThatMovesItsOwnTweenHasTheLastWord) {
  struct Case {
    const char* name;
    // Makes the tween (0 -> 10 in 1 s, linear) with the callback wired to `h`, its handle.
    std::function<void(TweenHandle& h)> make;
    float x;          // after three 0.05 s frames
    bool active;
    int completes;
  };
  const Case cases[] = {
      {"Complete from OnUpdate",
       [this](TweenHandle& h) { h = Linear().OnUpdate([&h] { h.Complete(); }); }, 10, false, 1},
      {"KillAll(true) from OnUpdate",
       [this](TweenHandle& h) { h = Linear().OnUpdate([] { Tweens::KillAll(true); }); }, 10, false,
       1},
      {"Complete from the setter",
       [this](TweenHandle& h) {
         h = Tweens::To([this] { return x; },
                        [this, &h](float v) {
                          x = v;
                          // Completing writes the end value through this same setter, so the calls
                          // nest; the test still expects a single OnComplete.
                          h.Complete();
                        },
                        10, 1);
       },
       10, false, 1},
      {"Goto from OnStart, kept",
       [this](TweenHandle& h) {
         // The jump replaces the first frame's own progress, and the two frames after it add 0.1
         // s, giving 6.
         h = Linear().SetAutoKill(false).OnStart([&h] { h.Goto(0.5f, true); });
       },
       6, true, 0},
      {"Complete from OnStart, kept",
       [this](TweenHandle& h) { h = Linear().SetAutoKill(false).OnStart([&h] { h.Complete(); }); },
       10, true, 1},
      {"a sequence's callback completes it, kept",
       [this](TweenHandle& h) {
         Sequence seq = Tweens::Sequence();
         // Assigned before the callback is appended; h and seq then refer to the same tween, so h
         // can complete the whole sequence.
         h = seq;
         seq.AppendCallback([&h] { h.Complete(); }).Append(Linear()).SetAutoKill(false);
       },
       10, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x = 0;
    int completes = 0;
    // The callbacks keep a reference to this handle, so it has to outlive the frames below.
    TweenHandle h;
    c.make(h);
    h.OnComplete([&] { ++completes; });
    Step(3, 0.05);
    EXPECT_NEAR(x, c.x, 1e-3);
    EXPECT_EQ(h.IsActive(), c.active);
    EXPECT_EQ(completes, c.completes);
    // Ends the kept tweens before h and completes, which their callbacks refer to, go out of
    // scope.
    h.Kill();
  }
  EXPECT_TRUE(rt->errors().empty());
}

TEST_F(TweenTimingTest, WithoutAutoKillATweenStaysToBeRestarted) {
  int completes = 0;
  TweenHandle h = Linear().SetAutoKill(false).OnComplete([&] { ++completes; });
  Step(20, 0.05);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(h.IsActive());
  EXPECT_TRUE(h.IsComplete());
  EXPECT_FALSE(h.IsPlaying());
  EXPECT_EQ(Tweens::Manager().Count(), 1u);
  h.Restart();
  EXPECT_EQ(x, 0);  // back on the start value at once
  EXPECT_TRUE(h.IsPlaying());
  Step(10, 0.05);
  EXPECT_NEAR(x, 5, 1e-3);
  Step(10, 0.05);
  EXPECT_EQ(completes, 2);
  h.Kill();
  Step();
  EXPECT_EQ(Tweens::Manager().Count(), 0u);
}

TEST_F(TweenTimingTest, FinishedTweensDoNotPileUp) {
  auto* go = GameObject::Create("mover");
  // All 500 move the same object, so sharing a target does not replace earlier tweens.
  for (int i = 0; i < 500; ++i) DOLocalMoveX(go->transform(), static_cast<float>(i), 0.1f).SetLink(go);
  EXPECT_EQ(Tweens::Manager().Count(), 500u);
  Step(10);
  EXPECT_EQ(Tweens::Manager().Count(), 0u);
}

TEST_F(TweenTimingTest, DeadHandlesAreHarmless) {
  TweenHandle h = Linear(10, 0);
  Step();
  ASSERT_FALSE(h.IsActive());
  // Each setter must still return a handle to chain on, and the OnComplete given to a dead tween
  // must never run.
  h.SetLoops(3).SetDelay(1).Pause().Play().Restart().Goto(0.5f, true).OnComplete([] { FAIL(); });
  h.Kill(true);
  h.Complete();
  EXPECT_FALSE(h.IsPlaying());
  EXPECT_EQ(h.Elapsed(), 0);
  EXPECT_EQ(h.Duration(), 0);
  TweenHandle empty;
  empty.Kill();
  EXPECT_FALSE(empty.IsActive());

  // A handle that outlives its run.
  TweenHandle orphan = Linear();
  // Destroys the runtime while the tween is active, so the handle must notice that its tween is
  // gone without reaching into it.
  rt.reset();
  orphan.Kill();
  EXPECT_FALSE(orphan.IsActive());
  // Gives the fixture a runtime again before the test body ends.
  rt = std::make_unique<engine::testing::TestRuntime>();
}

}  // namespace
