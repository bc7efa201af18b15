/*
 * Checks how a sequence lays tweens, intervals and callbacks on one timeline and plays them as a
 * unit. The builder calls fix the timeline before the first update; stepped frames then move a
 * single playhead that starts, drives and completes the children in order of time. Further tests
 * cover looping, nesting, ownership of the children and the empty sequence. Most use steps of kDt,
 * so expected values can be worked out from frame numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

// Twenty frames make one second.
constexpr double kDt = 0.05;

class SequenceTest : public engine::testing::EngineFixture {
 protected:
  std::vector<std::string> log;
  // Stamps each entry with the frame it ran in, so one comparison of the log checks both order and
  // time.
  void Note(const std::string& what) { log.push_back(what + " @" + std::to_string(engine().frameCount())); }

  Transform* Make(Vector3 local = {}) {
    auto* go = GameObject::Create("t");
    go->transform()->SetLocalPosition(local);
    return go->transform();
  }
  // The name is captured by value because the callbacks run long after this call has returned.
  TweenHandle Logged(TweenHandle h, const std::string& name) {
    return h.SetEase(Ease::Linear).OnStart([this, name] { Note(name + " start"); }).OnComplete([this, name] {
      Note(name + " complete");
    });
  }
};

TEST_F(SequenceTest, PlacesAppendJoinInsertIntervalsAndCallbacksOnOneTimeline) {
  auto* t = Make();
  float z = 0;
  Sequence seq = Tweens::Sequence();
  seq.Append(Logged(DOLocalMoveX(t, 10, 1), "a"))        // 0 .. 1
      .AppendInterval(0.5f)                              // .. 1.5
      .Append(Logged(DOLocalMoveY(t, 10, 1), "b"))       // 1.5 .. 2.5
      .Join(Logged(DOScale(t, 2, 0.5f), "c"))            // 1.5 .. 2
      .Insert(0.25f, Logged(Tweens::To([&] { return z; }, [&](float v) { z = v; }, 5, 0.5f), "d"))  // .25 .. .75
      .AppendCallback([this] { Note("end"); })           // 2.5
      .InsertCallback(1, [this] { Note("one"); })
      .PrependInterval(0.5f)                             // all of it half a second later
      .OnComplete([this] { Note("sequence complete"); });
  // One second for a, 0.5 of interval and one for b make 2.5, and the prepended 0.5 makes 3. The
  // joined c and inserted d fall inside that span and add nothing.
  EXPECT_FLOAT_EQ(seq.Duration(), 3);
  Step(60, kDt);  // a frame every 0.05 s: time T falls in frame T / 0.05
  // Each time is shifted by the prepended half second: d was inserted at 0.25, so it starts at
  // 0.75 s, frame 15. Entries that share a frame still have a fixed order, such as a's completion
  // before the callback at the same moment, and the sequence's own completion last.
  EXPECT_EQ(log, (std::vector<std::string>{"a start @10", "d start @15", "d complete @25", "a complete @30",
                                           "one @30", "b start @40", "c start @40", "c complete @50",
                                           "b complete @60", "end @60", "sequence complete @60"}));
  EXPECT_EQ(t->localPosition(), (Vector3{10, 10, 0}));
  EXPECT_EQ(z, 5);
  EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ALaterTweenReadsItsStartWhenItsTurnComes) {
  auto* t = Make();
  Tweens::Sequence()
      .Append(DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear))
      .Append(DOLocalMoveX(t, 20, 1).SetEase(Ease::Linear));
  Step(30, kDt);
  // At 1.5 s the second move is half way from 10 to 20. Had it read its start at creation, it
  // would run from 0 and stand at 10.
  EXPECT_NEAR(t->localPosition().x, 15, 1e-3);
  Step(10, kDt);
  EXPECT_EQ(t->localPosition().x, 20);
}

TEST_F(SequenceTest, ABigStepRunsEverythingItPassesInOrder) {
  auto* t = Make();
  Tweens::Sequence()
      .Append(DOLocalMoveX(t, 10, 0.2f))
      .AppendCallback([&] { log.push_back("x=" + std::to_string(static_cast<int>(t->localPosition().x))); })
      .Append(DOLocalMoveX(t, 30, 0.2f).SetEase(Ease::Linear));
  // One step of 0.3 s finishes the first move at 0.2, runs the callback while x is exactly 10,
  // then spends the remaining 0.1 s on half of the move from 10 to 30, giving 20.
  Step(1, 0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"x=10"}));
  EXPECT_NEAR(t->localPosition().x, 20, 1e-3);
}

TEST_F(SequenceTest, LoopsRewindTheChildrenAndRunTheCallbacksEachCycle) {
  auto* restart = Make();
  auto* yoyo = Make();
  int calls = 0, completes = 0;
  Tweens::Sequence()
      .Append(DOLocalMoveX(restart, 10, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .SetLoops(2)
      .OnComplete([&] { ++completes; });
  Tweens::Sequence().Append(DOLocalMoveX(yoyo, 10, 1).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
  // 1.25 s is a quarter into the second cycle: the restarted child is at 2.5, the yoyo one is on
  // its way back at 7.5.
  Step(25, kDt);
  EXPECT_NEAR(restart->localPosition().x, 2.5f, 1e-3);
  EXPECT_NEAR(yoyo->localPosition().x, 7.5f, 1e-3);
  EXPECT_EQ(calls, 1);
  Step(15, kDt);
  EXPECT_EQ(calls, 2);
  // OnComplete belongs to the whole sequence, so it runs once, after the last cycle, unlike the
  // callback inside it.
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(restart->localPosition().x, 10);
  EXPECT_EQ(yoyo->localPosition().x, 0);
}

TEST_F(SequenceTest, EndlessStepsOfCallbacksAndIntervals) {
  // Instant moves to each of two offsets, half a second apart, home again, a second's rest; for ever.
  auto* t = Make({0, 100, 0});
  // Returns a callback holding its own copies of t and y, so it stays valid through all the
  // cycles.
  auto place = [t](float y) { return [t, y] { t->SetLocalPosition({0, y, 0}); }; };
  Sequence seq = Tweens::Sequence()
                     .AppendCallback(place(110))
                     .AppendInterval(0.5f)
                     .AppendCallback(place(120))
                     .AppendInterval(0.5f)
                     .AppendCallback(place(100))
                     .AppendInterval(1)
                     .SetLoops(-1);
  // Pairs of frame and expected y. A cycle lasts 0.5 + 0.5 + 1 = 2 s, or 40 frames. A step that
  // lands on a boundary already shows what follows it: frame 10 gives 120, and frame 40 wraps
  // round to 110.
  const std::pair<int, float> samples[] = {{1, 110}, {9, 110}, {10, 120}, {19, 120}, {20, 100},
                                           {39, 100}, {40, 110}, {50, 120}, {60, 100}, {81, 110}};
  int frame = 0;
  for (auto [at, y] : samples) {
    // Samples are absolute frames, so only the difference from the last one is stepped.
    Step(at - frame, kDt);
    frame = at;
    EXPECT_EQ(t->localPosition().y, y) << "frame " << at;
  }
  EXPECT_TRUE(seq.IsPlaying());
}

TEST_F(SequenceTest, ZeroLengthStepsInsideALoopingSequence) {
  float alpha = 1;
  auto fade = [&](float to) { return Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, to, 0); };
  // The zero-length fades act at 0 and 0.5 s of each one-second cycle, so alpha changes at frames
  // 1, 10, 20 and 30. At frame 20 the new cycle must apply its first fade again.
  Tweens::Sequence().Append(fade(0.2f)).AppendInterval(0.5f).Append(fade(1)).AppendInterval(0.5f).SetLoops(2);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(alpha, 0.2f);
  Step(9, kDt);
  EXPECT_FLOAT_EQ(alpha, 1);
  Step(10, kDt);
  EXPECT_FLOAT_EQ(alpha, 0.2f);
  Step(10, kDt);
  EXPECT_FLOAT_EQ(alpha, 1);
}

TEST_F(SequenceTest, NestedEndlessPulsesStayInStepWhateverTheyStarted) {
  // A pulse out and back in 0.2 s, then a second's rest, for ever; each joins the cycle at the app's
  // unscaled time, so marks shown at different moments pulse together.
  auto pulse = [this](Transform* t) {
    Sequence inner = Tweens::Sequence()
                         .Append(DOScale(t, 1.2f, 0.1f).SetEase(Ease::Linear))
                         .Append(DOScale(t, 1, 0.1f).SetEase(Ease::Linear));
    Sequence outer = Tweens::Sequence().Append(inner).AppendInterval(1).SetLoops(-1);
    // Skips to the current place in the 1.2 s cycle. The second pulse is made at 0.5 s and starts
    // at 0.5, where the first one already is.
    outer.Goto(static_cast<float>(std::fmod(engine().unscaledTime(), 1.2)), true);
    return outer;
  };
  auto* first = Make();
  pulse(first);
  Step(10, kDt);
  auto* second = Make();
  pulse(second);
  float largest = 1;
  // Eighty steps of 0.01 s run from 0.5 to 1.3 s, which is 0.1 into the second cycle, so the last
  // frame is the peak of 1.2.
  for (int frame = 0; frame < 80; ++frame) {
    Step(1, 0.01);
    EXPECT_NEAR(first->localScale().x, second->localScale().x, 1e-3) << "frame " << frame;
    largest = std::max(largest, first->localScale().x);
  }
  EXPECT_NEAR(largest, 1.2f, 1e-3);
  // 1.35 s: half way back in the second cycle's pulse.
  Step(5, 0.01);
  EXPECT_NEAR(first->localScale().x, 1.1f, 1e-3);
}

TEST_F(SequenceTest, ASequenceOwnsItsTweens) {
  auto* t = Make();
  bool childKilled = false;
  TweenHandle child = DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnKill([&] { childKilled = true; });
  Sequence seq = Tweens::Sequence().Append(child);
  // The sequence drives it: direct control is ignored.
  child.Pause();
  child.Kill();
  EXPECT_TRUE(child.IsActive());
  Sequence other = Tweens::Sequence().Append(child);
  // The child already has an owner, so the second sequence refuses it and stays empty.
  EXPECT_FLOAT_EQ(other.Duration(), 0);
  Step(10, kDt);
  EXPECT_NEAR(t->localPosition().x, 5, 1e-3);
  // Placing after the start does nothing; the tween stays on its own.
  TweenHandle late = DOLocalMoveY(t, 10, 1);
  seq.Append(late);
  EXPECT_FLOAT_EQ(seq.Duration(), 1);
  late.Kill();
  seq.Kill();
  EXPECT_FALSE(child.IsActive());
  EXPECT_TRUE(childKilled);
  Step(20, kDt);
  EXPECT_NEAR(t->localPosition().x, 5, 1e-3);
  // Nothing is left: late and seq were killed, and the empty sequence completed during the ten
  // steps.
  EXPECT_EQ(Tweens::Manager().Count(), 0u);
}

TEST_F(SequenceTest, EmptySequenceCompletesOnTheNextUpdate) {
  bool completed = false;
  Tweens::Sequence().OnComplete([&] { completed = true; });
  // Completion waits for an update, which leaves time to attach OnComplete after creation.
  EXPECT_FALSE(completed);
  Step();
  EXPECT_TRUE(completed);
}

}  // namespace
