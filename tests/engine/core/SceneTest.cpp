/*
 * Loads, unloads and searches small scenes through the scene manager and checks which scenes and
 * objects remain. Two scene builders, A and B, are registered before each test and attach a
 * counting component to what they create, so lifecycle calls show up as numbers. Load and unload
 * calls only queue work: a test holds the returned operation, calls Step() to run a frame, and
 * then checks the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

class Tracker : public Component {
 public:
  // Static, so counts from an earlier test would leak into the next one; SetUp() has to zero them.
  static inline int awakes = 0, destroys = 0;

 protected:
  void Awake() override { ++awakes; }
  void OnDestroy() override { ++destroys; }
};

struct SceneTest : engine::testing::EngineFixture {
  void SetUp() override {
    EngineFixture::SetUp();
    Tracker::awakes = Tracker::destroys = 0;
    engine().scenes().Register("A", [](Scene&) { GameObject::Create("a-root")->AddComponent<Tracker>(); });
    // Scene B holds two trackers but one root, since b-child is parented to b-root. That is why
    // unloading it counts two destroys while rootCount() is 1.
    engine().scenes().Register("B", [](Scene&) {
      auto* r = GameObject::Create("b-root");
      r->AddComponent<Tracker>();
      GameObject::Create("b-child", r->transform())->AddComponent<Tracker>();
    });
  }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (Scene* s : engine().scenes().loadedScenes()) out.push_back(s->name());
    return out;
  }
};

TEST_F(SceneTest, AdditiveLoadFinishesOnALaterFrameAndWakesObjects) {
  auto op = engine().scenes().LoadSceneAsync("A");
  EXPECT_FALSE(op->isDone());
  // The builder has not run yet at this point; a-root is created and woken during Step().
  EXPECT_EQ(Tracker::awakes, 0);
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_EQ(Tracker::awakes, 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));  // the empty start scene made way
  engine().scenes().LoadSceneAsync("B");
  Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(engine().scenes().GetActiveScene()->name(), "A");
  EXPECT_EQ(engine().scenes().GetSceneByName("B")->rootCount(), 1);
}

TEST_F(SceneTest, UnloadDestroysTheScenesObjects) {
  engine().scenes().LoadSceneAsync("A");
  engine().scenes().LoadSceneAsync("B");
  Step();
  auto op = engine().scenes().UnloadSceneAsync("B");
  EXPECT_FALSE(op->isDone());
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(Tracker::destroys, 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
  // B is already gone, so a second unload still returns an operation, and that operation fails.
  auto missing = engine().scenes().UnloadSceneAsync("B");
  Step();
  EXPECT_TRUE(missing->failed());
}

TEST_F(SceneTest, SingleLoadReplacesAllButDontDestroyOnLoad) {
  engine().scenes().LoadSceneAsync("A");
  Step();
  auto* keeper = GameObject::Create("keeper");
  keeper->AddComponent<Tracker>();
  GameObject::DontDestroyOnLoad(keeper);
  engine().scenes().LoadSceneAsync("B", LoadSceneMode::Single);
  Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"B"}));
  // Only the tracker on a-root is destroyed. The one on keeper survives because keeper was moved
  // out of A before the single load.
  EXPECT_EQ(Tracker::destroys, 1);
  EXPECT_EQ(keeper->scene(), engine().scenes().dontDestroyOnLoadScene());
  EXPECT_TRUE(keeper->activeInHierarchy());
  EXPECT_EQ(engine().scenes().GetActiveScene()->name(), "B");
}

TEST_F(SceneTest, UnknownSceneFailsTheOperationAndReportsIt) {
  auto op = engine().scenes().LoadSceneAsync("Nope");
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(rt->TakeErrors().size(), 1u);
}

TEST_F(SceneTest, FindFirstObjectByTypeSkipsInactiveAndDisabled) {
  engine().scenes().LoadSceneAsync("A");
  engine().scenes().LoadSceneAsync("B");
  Step();
  auto* first = engine().scenes().FindFirstObjectByType<Tracker>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "a-root");
  first->gameObject()->SetActive(false);
  EXPECT_EQ(engine().scenes().FindFirstObjectByType<Tracker>()->gameObject()->name(), "b-root");
  // Three trackers exist in total; deactivating a-root removes its one from the search and leaves
  // b-root and b-child.
  EXPECT_EQ(engine().scenes().FindObjectsByType<Tracker>().size(), 2u);
}

TEST_F(SceneTest, ObjectsCreatedWithoutParentGoToTheActiveScene) {
  engine().scenes().LoadSceneAsync("A");
  engine().scenes().LoadSceneAsync("B");
  Step();
  // A is still the active scene after both loads, so without this switch "x" would be created
  // there.
  ASSERT_TRUE(engine().scenes().SetActiveScene(engine().scenes().GetSceneByName("B")));
  auto* go = GameObject::Create("x");
  EXPECT_EQ(go->scene()->name(), "B");
}

}  // namespace
