/*
 * Pins down the frame and the order in which the scheduler resumes Delay, DelayFrame, NextFrame,
 * Yield, WaitUntil and WaitWhile. The tests start waits, advance the runtime with Step, and then
 * look at task completion, at a log written by small coroutines, or at recorded frame numbers.
 * Where seconds matter they pass the frame length explicitly, so the expected counts follow by
 * arithmetic. What a wait resumes on depends on where in the frame it began, which is why one test
 * starts the same waits from three places.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/task/Task.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

using SchedulingTest = engine::testing::EngineFixture;

// Frames stepped until `t` completes; -1 when it has not after `limit` frames.
int FramesUntilDone(engine::testing::TestRuntime& rt, const Task<>& t, double dt, int limit = 200) {
  // The step comes before the check, so the smallest answer is 1, even for a task that was
  // complete on entry; callers check for that beforehand.
  for (int frames = 1; frames <= limit; ++frames) {
    rt.Step(1, dt);
    if (t.IsCompleted()) return frames;
  }
  return -1;
}

TEST_F(SchedulingTest, DelayRunsOnGameOrRealTime) {
  struct Case {
    const char* name;
    TimeKind kind;
    float timeScale;
    double seconds;
    double dt;
    int frames;  // -1: never
  };
  // Frames are seconds / (dt * timeScale) for scaled time: 1.0 / (0.1 * 2) = 5. Unscaled time
  // ignores the scale. The 0.1f row needs rounding tolerance: as a double, 0.1f is slightly above
  // 0.1, so a strict comparison after six frames of 1/60 s would ask for a seventh.
  const Case cases[] = {
      {"scaled", TimeKind::Scaled, 1, 1.0, 0.1, 10},
      {"scaled, doubled", TimeKind::Scaled, 2, 1.0, 0.1, 5},
      {"scaled, frozen", TimeKind::Scaled, 0, 1.0, 0.1, -1},
      {"unscaled, frozen game time", TimeKind::Unscaled, 0, 1.0, 0.1, 10},
      {"unscaled, doubled game time", TimeKind::Unscaled, 2, 1.0, 0.1, 10},
      {"a float 0.1 s in 1/60 s frames", TimeKind::Scaled, 1, 0.1f, 1.0 / 60, 6},
      {"half a second in 1/60 s frames", TimeKind::Scaled, 1, 0.5f, 1.0 / 60, 30},
      {"zero: the next pass", TimeKind::Scaled, 1, 0.0, 1.0 / 60, 1},
      {"zero while frozen", TimeKind::Scaled, 0, 0.0, 1.0 / 60, 1},
      {"negative acts as zero", TimeKind::Unscaled, 1, -3.0, 1.0 / 60, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine().SetTimeScale(c.timeScale);
    auto t = Delay(c.seconds, c.kind);
    EXPECT_FALSE(t.IsCompleted());  // never synchronous
    EXPECT_EQ(FramesUntilDone(*rt, t, c.dt), c.frames);
  }
}

TEST_F(SchedulingTest, ScaledDelayPausesWhileTimeIsFrozen) {
  auto t = Delay(1.0);
  // Four frames use up 0.4 s of the second. The 50 frozen frames add nothing, so 0.6 s, or 6
  // frames, is left once time runs again.
  Step(4, 0.1);
  engine().SetTimeScale(0);
  Step(50, 0.1);
  EXPECT_FALSE(t.IsCompleted());
  engine().SetTimeScale(1);
  EXPECT_EQ(FramesUntilDone(*rt, t, 0.1), 6);
}

TEST_F(SchedulingTest, WaitsDueInOnePassResumeInDueOrderThenQueueOrder) {
  std::vector<std::string> log;
  // The lambda captures nothing on purpose: a coroutine keeps its parameters in its frame, but
  // captures stay in the lambda object.
  auto after = [](Task<> wait, std::vector<std::string>* out, std::string name) -> Task<> {
    co_await std::move(wait);
    out->push_back(std::move(name));
  };
  std::vector<Task<>> tasks;
  tasks.push_back(after(Delay(0.3), &log, "0.3"));
  tasks.push_back(after(Delay(0.1), &log, "0.1 first"));
  tasks.push_back(after(Delay(0.2, TimeKind::Unscaled), &log, "0.2 unscaled"));
  tasks.push_back(after(Delay(0.1), &log, "0.1 second"));
  tasks.push_back(after(NextFrame(), &log, "next frame"));
  // One long frame makes every wait due in the same pass. The two 0.1 s waits tie and keep their
  // queue order. The unscaled 0.2 s wait still comes after the scaled 0.3 s one, so due times are
  // ordered within each clock and not across both.
  Step(1, 1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"0.1 first", "0.1 second", "0.3", "0.2 unscaled", "next frame"}));
}

// Starts a wait from three places and records the frame it resumes in: from Update (before the
// scheduler phase), from a continuation running in the scheduler phase, and from outside any frame.
class Starter : public Component {
 public:
  std::function<Task<>()> make;
  std::vector<int>* resumedAt = nullptr;
  bool started = false;
  // Static, with its own copy of make, so the forgotten coroutine never touches the component and
  // does not depend on its lifetime.
  static Task<> Run(std::function<Task<>()> make, std::vector<int>* out) {
    co_await make();
    out->push_back(Time::frameCount());
  }

 protected:
  void Update() override {
    // Update runs again on each later frame; without this guard every one would start another wait
    // and resumed would hold more than one entry.
    if (started) return;
    started = true;
    Run(make, resumedAt).Forget();
  }
};

TEST_F(SchedulingTest, FrameWaitsResumeOnTheRightFrame) {
  struct Case {
    const char* name;
    std::function<Task<>()> make;
    int fromUpdate, fromSchedulerPass, fromOutside;  // frames after the one it was started in
  };
  // A 0 means the wait resumes in the scheduler phase of the frame that started it, possible only
  // from Update, which runs earlier in that frame. Started during or after the phase, the same
  // wait needs the next frame, hence 1. NextFrame skips the current frame even from Update.
  const Case cases[] = {
      {"Yield", [] { return Yield(); }, 0, 1, 1},
      {"Delay(0)", [] { return Delay(0.0); }, 0, 1, 1},
      {"NextFrame", [] { return NextFrame(); }, 1, 1, 1},
      {"DelayFrame(0)", [] { return DelayFrame(0); }, 0, 1, 1},
      {"DelayFrame(3)", [] { return DelayFrame(3); }, 3, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> resumed;

    auto* go = GameObject::Create("starter");
    auto* s = go->AddComponent<Starter>();
    s->make = c.make;
    s->resumedAt = &resumed;
    Step();  // Update starts it
    const int updateFrame = Time::frameCount();
    Step(5);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0] - updateFrame, c.fromUpdate);
    DestroyImmediate(go);

    resumed.clear();
    int passFrame = -1;
    auto fromPass = [](std::function<Task<>()> make, std::vector<int>* out, int* at) -> Task<> {
      co_await Delay(0.0);  // now in the scheduler phase
      *at = Time::frameCount();
      co_await make();
      out->push_back(Time::frameCount());
    };
    fromPass(c.make, &resumed, &passFrame).Forget();
    // One step more than in the other two parts, because the leading Delay(0.0) uses up the first
    // frame; DelayFrame(3) then needs three more.
    Step(6);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0] - passFrame, c.fromSchedulerPass);

    resumed.clear();
    // Between steps the counter still shows the last finished frame, so a difference of 1 means
    // the very next one.
    const int outsideFrame = Time::frameCount();
    Starter::Run(c.make, &resumed).Forget();
    EXPECT_TRUE(resumed.empty());
    Step(5);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0] - outsideFrame, c.fromOutside);
  }
}

TEST_F(SchedulingTest, WaitUntilChecksOncePerPassStartingWithTheNext) {
  int checks = 0;
  bool open = true;  // holds already: still not synchronous
  auto t = WaitUntil([&] {
    ++checks;
    return open;
  });
  EXPECT_FALSE(t.IsCompleted());
  EXPECT_EQ(checks, 0);
  Step();
  EXPECT_TRUE(t.IsCompleted());
  EXPECT_EQ(checks, 1);

  checks = 0;
  int left = 3;
  auto w = WaitWhile([&] {
    ++checks;
    // left goes 3, 2, 1, 0: the first two checks return true and keep waiting, the third returns
    // false and ends the wait.
    return --left > 0;
  });
  Step(2);
  EXPECT_FALSE(w.IsCompleted());
  Step();
  EXPECT_TRUE(w.IsCompleted());
  EXPECT_EQ(checks, 3);
  Step(3);
  EXPECT_EQ(checks, 3);  // no longer polled

  // A throwing predicate fails its own task instead of escaping from Step. GetResult then observes
  // the exception, so the error hook stays empty.
  auto failing = WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); });
  Step();
  ASSERT_TRUE(failing.IsCompleted());
  EXPECT_THROW(failing.GetResult(), std::runtime_error);
  EXPECT_TRUE(rt->errors().empty());
}

}  // namespace
