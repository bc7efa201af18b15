#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;

// Records every hook as "name:Hook".
class Probe : public Component {
 public:
  Probe() = default;
  explicit Probe(std::string name) : id(std::move(name)) {}
  std::string id = "p";
  std::function<void(Probe*)> onAwake, onEnable, onDisable, onUpdate, onDestroy;

 protected:
  void Log(const char* hook) {
    if (g_log) g_log->push_back(id + ":" + hook);
  }
  void Awake() override {
    Log("Awake");
    if (onAwake) onAwake(this);
  }
  void OnEnable() override {
    Log("OnEnable");
    if (onEnable) onEnable(this);
  }
  void OnDisable() override {
    Log("OnDisable");
    if (onDisable) onDisable(this);
  }
  void Start() override { Log("Start"); }
  void Update() override {
    Log("Update");
    if (onUpdate) onUpdate(this);
  }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDestroy() override {
    Log("OnDestroy");
    if (onDestroy) onDestroy(this);
  }
  void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
};

class LifecycleTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_log = &log;
  }
  void TearDown() override {
    EngineFixture::TearDown();
    g_log = nullptr;
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveObjectAwakesAtOnceAndStartsBeforeFirstUpdate) {
  auto* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  EXPECT_EQ(Take(), (V{"p:Awake", "p:OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (V{"p:Start", "p:Update", "p:LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (V{"p:Update", "p:LateUpdate"}));
  EXPECT_TRUE(p->isActiveAndEnabled());
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationOnly) {
  auto* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Probe>();
  EXPECT_TRUE(Take().empty());
  Step();
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (V{"p:Awake", "p:OnEnable"}));
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(Take(), (V{"p:OnDisable", "p:OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (V{"p:Start", "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, ParentActivationCascadesAndChildOwnFlagHolds) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  auto* c = child->AddComponent<Probe>();
  c->id = "c";
  Take();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(Take(), (V{"c:OnDisable"}));
  child->SetActive(false);
  parent->SetActive(true);
  EXPECT_TRUE(Take().empty());
  child->SetActive(true);
  EXPECT_EQ(Take(), (V{"c:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButGetsNoEnableOrUpdate) {
  auto* go = GameObject::Create("a");
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  p->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(Take(), (V{"p:Awake"}));
  Step();
  EXPECT_TRUE(Take().empty());
  p->SetEnabled(true);
  Step();
  EXPECT_EQ(Take(), (V{"p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredButEndsLifetimeAtOnce) {
  auto* parent = GameObject::Create("parent");
  auto* go = GameObject::Create("a", parent->transform());
  auto* p = go->AddComponent<Probe>();
  Ref<Probe> ref = p;
  CancellationToken token = p->GetCancellationTokenOnDestroy();
  bool subscriptionDisposed = false, tweenKilled = false;
  std::vector<std::string> order;
  p->AddOnDestroy(Object::LifetimeKind::Tween, [&] { order.push_back("tween"); tweenKilled = true; });
  p->AddOnDestroy(Object::LifetimeKind::Subscription, [&] { order.push_back("sub"); subscriptionDisposed = true; });
  auto reg = token.Register([&] { order.push_back("token"); });
  Step();
  Take();

  GameObject::Destroy(go);
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(subscriptionDisposed);
  EXPECT_TRUE(tweenKilled);
  EXPECT_EQ(order, (V{"token", "sub", "tween"}));
  // Still there until the end of the frame.
  EXPECT_TRUE(ref);
  EXPECT_EQ(parent->childCount(), 1);
  EXPECT_TRUE(Take().empty());
  Step();
  EXPECT_EQ(Take(), (V{"p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(LifecycleTest, DestroyTwiceAndDestroyImmediateAfterDestroyAreHarmless) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Probe>();
  Take();
  GameObject::Destroy(go);
  GameObject::Destroy(go);
  GameObject::DestroyImmediate(go);
  EXPECT_EQ(Take(), (V{"p:OnDisable", "p:OnDestroy"}));
  Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(rt->errors().empty());
}

TEST_F(LifecycleTest, DestroyingSiblingsDuringUpdateIsSafe) {
  std::vector<Ref<GameObject>> objs;
  for (int i = 0; i < 5; ++i) {
    auto* go = GameObject::Create("o" + std::to_string(i));
    auto* p = go->AddComponent<Probe>();
    p->id = std::to_string(i);
    objs.push_back(go);
  }
  // The first one destroys every other object immediately, the second one defers.
  objs[0]->GetComponent<Probe>()->onUpdate = [&](Probe*) {
    for (size_t i = 2; i < objs.size(); ++i) GameObject::DestroyImmediate(objs[i].get());
  };
  objs[1]->GetComponent<Probe>()->onUpdate = [&](Probe*) { GameObject::Destroy(objs[0].get()); };
  Step();
  Take();
  EXPECT_TRUE(objs[0] == nullptr);
  EXPECT_TRUE(objs[1]);
  for (size_t i = 2; i < objs.size(); ++i) EXPECT_TRUE(objs[i] == nullptr);
  Step();
  EXPECT_EQ(Take(), (V{"1:Update", "1:LateUpdate"}));
}

TEST_F(LifecycleTest, ReactivatingInsideOnDisableLeavesAConsistentState) {
  auto* go = GameObject::Create("a");
  auto* a = go->AddComponent<Probe>();
  a->id = "a";
  auto* b = go->AddComponent<Probe>();
  b->id = "b";
  bool once = true;
  a->onDisable = [&](Probe* self) {
    if (once) {
      once = false;
      self->gameObject()->SetActive(true);
    }
  };
  Take();
  go->SetActive(false);
  EXPECT_TRUE(go->activeInHierarchy());
  EXPECT_EQ(Take(), (V{"a:OnDisable", "a:OnEnable"}));
  EXPECT_TRUE(a->isActiveAndEnabled());
  EXPECT_TRUE(b->isActiveAndEnabled());
  // Even a hook that insists on reactivating cannot keep an object alive through its destruction.
  a->onDisable = [](Probe* self) { self->gameObject()->SetActive(true); };
  GameObject::DestroyImmediate(go);
  EXPECT_EQ(Take(), (V{"a:OnDisable", "b:OnDisable", "a:OnDestroy", "b:OnDestroy"}));
}

TEST_F(LifecycleTest, ExceptionsInHooksReachTheErrorHookAndTheFrameGoesOn) {
  auto* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  p->onUpdate = [](Probe*) { throw std::runtime_error("boom"); };
  auto* q = GameObject::Create("b")->AddComponent<Probe>();
  q->id = "q";
  Take();
  Step();
  auto l = Take();
  EXPECT_NE(std::find(l.begin(), l.end(), "q:Update"), l.end());
  ASSERT_EQ(rt->errors().size(), 1u);
  EXPECT_EQ(rt->errors()[0], "boom");
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  auto* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  Probe* added = nullptr;
  p->onUpdate = [&](Probe* self) {
    if (!added) {
      added = self->gameObject()->AddComponent<Probe>("n");
    }
  };
  Step();
  auto l = Take();
  EXPECT_EQ(l, (V{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "n:Awake", "n:OnEnable", "p:LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (V{"n:Start", "p:Update", "n:Update", "p:LateUpdate", "n:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyComponentAlone) {
  auto* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  Ref<Probe> ref = p;
  Take();
  GameObject::Destroy(p);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(Take(), (V{"p:Start", "p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}));
  // The transform cannot go on its own.
  GameObject::Destroy(go->transform());
  Step();
  EXPECT_NE(go->transform(), nullptr);
  EXPECT_EQ(rt->TakeErrors().size(), 1u);
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponentsOnceEachChange) {
  auto* p = GameObject::Create("a")->AddComponent<Probe>();
  auto* inactive = GameObject::Create("b");
  inactive->AddComponent<Probe>()->id = "b";
  inactive->SetActive(false);
  (void)p;
  Step();
  Take();
  engine().QueueApplicationPause(true);
  engine().QueueApplicationPause(true);
  Step();
  auto l = Take();
  EXPECT_EQ(l.front(), "p:Pause");
  EXPECT_EQ(std::count(l.begin(), l.end(), "p:Pause"), 1);
  EXPECT_EQ(std::count(l.begin(), l.end(), "b:Pause"), 0);
  engine().QueueApplicationPause(false);
  Step();
  EXPECT_EQ(Take().front(), "p:Resume");
}

TEST_F(LifecycleTest, OnDestroyOnlyForAwakenedComponents) {
  auto* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Probe>();
  GameObject::DestroyImmediate(go);
  EXPECT_TRUE(Take().empty());
}

}  // namespace

namespace {

TEST_F(LifecycleTest, DestroyHooksThatDestroyTheirOwnObjectAtOnceAreSafe) {
  // A subscription, a token callback and a tween-kill hook each finish their object off outright.
  for (auto kind : {0, 1, 2}) {
    auto* go = GameObject::Create("g");
    auto* p = go->AddComponent<Probe>();
    Ref<GameObject> ref = go;
    CancellationRegistration reg;
    if (kind == 0) go->AddOnDestroy(Object::LifetimeKind::Subscription, [go] { GameObject::DestroyImmediate(go); });
    if (kind == 1) reg = go->GetCancellationTokenOnDestroy().Register([go] { GameObject::DestroyImmediate(go); });
    if (kind == 2) p->AddOnDestroy(Object::LifetimeKind::Tween, [go] { GameObject::DestroyImmediate(go); });
    p->AddOnDestroy(Object::LifetimeKind::Tween, [] {});
    Take();
    GameObject::Destroy(go);
    EXPECT_FALSE(ref) << kind;
    EXPECT_EQ(Take(), (V{"p:OnDisable", "p:OnDestroy"})) << kind;
    Step();
    EXPECT_TRUE(Take().empty()) << kind;
  }
  EXPECT_TRUE(rt->errors().empty());
}

}  // namespace
