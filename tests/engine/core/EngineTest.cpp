/*
 * Tests the engine's frame loop and the services it holds. Stepping the runtime by a fixed frame
 * time moves the fake clock, the scaled and unscaled times and the phase hooks together, so
 * results can be worked out by hand. Services are found by type and belong to one engine, which
 * some tests show by replacing the runtime halfway through.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

struct EngineTest : engine::testing::EngineFixture {};

struct Counter : EngineService {
  int value = 0;
};
// Abstract, so the engine cannot make one on demand as it does with Counter. An implementation has
// to be installed first.
struct IThing : EngineService {
  virtual int Id() const = 0;
};
struct ThingA : IThing {
  int Id() const override { return 1; }
};

// The first frame adds 0.5 * 2 = 1.0 to scaled time. The three frames at scale 0 add nothing to it
// but 1.5 to unscaled time, making 2.0, and they still count as frames. A negative scale becomes
// 0.
TEST_F(EngineTest, TimeScalesDeltaButNotUnscaled) {
  engine().SetTimeScale(2);
  Step(1, 0.5);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
  engine().SetTimeScale(0);
  Step(3, 0.5);
  EXPECT_DOUBLE_EQ(Time::time(), 1.0);
  EXPECT_DOUBLE_EQ(Time::unscaledTime(), 2.0);
  EXPECT_EQ(Time::frameCount(), 4);
  engine().SetTimeScale(-1);
  EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(EngineTest, FakeClockMovesWithFrames) {
  DateTime start = engine().clock().UtcNow();
  double mono = engine().clock().MonotonicSeconds();
  Step(60, 0.5);
  EXPECT_EQ((engine().clock().UtcNow() - start).TotalSeconds(), 30.0);
  EXPECT_DOUBLE_EQ(engine().clock().MonotonicSeconds() - mono, 30.0);
}

TEST_F(EngineTest, ServicesArePerEngineAndInterfacesNeedAnInstall) {
  engine().Service<Counter>().value = 5;
  EXPECT_EQ(engine().Service<Counter>().value, 5);
  EXPECT_EQ(engine().TryService<IThing>(), nullptr);
  EXPECT_THROW(engine().Service<IThing>(), std::logic_error);
  engine().SetService<IThing>(std::make_unique<ThingA>());
  EXPECT_EQ(engine().Service<IThing>().Id(), 1);
  // The old runtime is destroyed before the new one is built, so the two never exist together. The
  // new engine makes its own Counter, starting from 0.
  rt.reset();
  rt = std::make_unique<engine::testing::TestRuntime>();
  EXPECT_EQ(engine().Service<Counter>().value, 0);
}

// Each N is a separate type and so a separate service, which gives many of them from one
// definition.
template <int N>
struct Leaf : EngineService {
  int value = N;
};
// Asks for services no one has asked for yet while it is being made, which grows the slots.
struct Root : EngineService {
  int sum = 0;
  Root() { sum = Asks(std::make_integer_sequence<int, 40>{}); }
  template <int... N>
  static int Asks(std::integer_sequence<int, N...>) {
    // Makes the 40 services one after another inside Root's constructor, while the engine is still
    // busy making Root.
    return (Engine::Current().Service<Leaf<N>>().value + ...);
  }
};

TEST_F(EngineTest, AServiceMayAskForOthersWhileItIsMade) {
  Root& root = engine().Service<Root>();
  // 0 + 1 + ... + 39 = 780. A wrong sum would mean that a lookup returned another type's service.
  EXPECT_EQ(root.sum, 39 * 40 / 2);
  EXPECT_EQ(&engine().Service<Root>(), &root) << "made once, found again";
  EXPECT_EQ(engine().Service<Leaf<39>>().value, 39);
}

TEST_F(EngineTest, PhaseHooksRunInFrameOrderAndCanBeRemoved) {
  // Hooks are added out of frame order on purpose, so the expected order can only come from their
  // phases.
  std::vector<std::string> order;
  engine().AddPhaseHook(FramePhase::Render, [&] { order.push_back("render"); });
  engine().AddPhaseHook(FramePhase::Tweens, [&] { order.push_back("tweens"); });
  int sched = engine().AddPhaseHook(FramePhase::Scheduler, [&] { order.push_back("scheduler"); });
  engine().AddPhaseHook(FramePhase::Input, [&] { order.push_back("input"); });
  engine().AddPhaseHook(FramePhase::Triggers, [&] { order.push_back("triggers"); });
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"input", "scheduler", "tweens", "triggers", "render"}));
  order.clear();
  engine().RemovePhaseHook(sched);
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"input", "tweens", "triggers", "render"}));
}

TEST_F(EngineTest, EngineTeardownDestroysSceneObjects) {
  struct D : Component {
    bool* flag;
    explicit D(bool* f) : flag(f) {}
    void OnDestroy() override { *flag = true; }
  };
  // Lives in the test body and the runtime is reset below, so the pointer held by the component is
  // still valid when OnDestroy writes through it.
  bool destroyed = false;
  GameObject::Create("x")->AddComponent<D>(&destroyed);
  rt.reset();
  EXPECT_TRUE(destroyed);
  // Leaves the fixture with a working runtime again after the body has destroyed its first one.
  rt = std::make_unique<engine::testing::TestRuntime>();
}

}  // namespace
