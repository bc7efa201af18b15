/*
 * Fixes the order in which components receive their hooks as objects are created, switched,
 * updated, paused and destroyed. Components write each hook to a log shared through g_log, and a
 * test steps frames and compares what was logged since it last called Take. Within a frame,
 * pending Start calls come first, then the Update pass, then the LateUpdate pass, and deferred
 * destruction comes last. Later tests change components in the middle of a pass, using actions
 * attached to the logging components. Errors thrown by hooks are collected by the runtime from the
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

// Points at the running test's log. It is null outside a test, and hooks then log nothing.
std::vector<std::string>* g_log = nullptr;

// Records every hook as "name:Hook".
class Probe : public Component {
 public:
  Probe() = default;
  // Lets the name be set before Awake runs. AddComponent calls Awake at once on an active object,
  // so a name assigned afterwards comes too late for the first two entries.
  explicit Probe(std::string name) : id(std::move(name)) {}
  std::string id = "p";
  // Unlike the actions of Busy below, these stay in place and run on every call of their hook.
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
    // The base goes first because it may still run hooks, which need the log. The pointer is
    // cleared before the fixture and its vector are gone.
    EngineFixture::TearDown();
    g_log = nullptr;
  }
  // Returns the log and leaves it empty, so each comparison covers only the hooks since the one
  // before.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveObjectAwakesAtOnceAndStartsBeforeFirstUpdate) {
  auto* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  // Both hooks ran inside AddComponent, while Start waits for the next frame and happens once.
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
  // Awake is not repeated on the second activation. Start has still not run, as no frame passed
  // while the object was active.
  EXPECT_EQ(Take(), (V{"p:OnDisable", "p:OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (V{"p:Start", "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, ParentActivationCascadesAndChildOwnFlagHolds) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  auto* c = child->AddComponent<Probe>();
  c->id = "c";
  // Drops the entries logged under the default name before the id was assigned.
  Take();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(Take(), (V{"c:OnDisable"}));
  // With its own flag off, the child stays inactive when the parent returns, so no hook runs until
  // the child itself is switched on.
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
  // Awake depends only on the object being active, while OnEnable, Start and the frame hooks also
  // need the component enabled.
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
  // Registered first but run last: the hooks are ordered by kind, with tokens before subscriptions
  // and subscriptions before tweens.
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
  // The object still takes part in the whole frame and is torn down after its LateUpdate.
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
  // Finishes the pending destruction at once, so the hooks run one time and the next frame has
  // nothing left to do.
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
  // Reads the object through its Ref at the time of the call. In the second frame this passes
  // null, as the first object is gone by then, and the call must accept it.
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
  // The component a is switched off first and turns the object back on from inside its hook. The
  // outer SetActive(false) must notice this and stop, which is why b gets no hook at all.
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
  // All OnDisable calls come before the first OnDestroy, and there is no OnEnable in between.
  EXPECT_EQ(Take(), (V{"a:OnDisable", "b:OnDisable", "a:OnDestroy", "b:OnDestroy"}));
}

TEST_F(LifecycleTest, ExceptionsInHooksReachTheErrorHookAndTheFrameGoesOn) {
  auto* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  // The throwing component comes before the other one in the pass, so the later Update shows that
  // the pass was not cut short.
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
  // Awake and OnEnable run inside AddComponent, but the new component is left out of both passes
  // of this frame, because it has not started.
  EXPECT_EQ(l, (V{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "n:Awake", "n:OnEnable", "p:LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (V{"n:Start", "p:Update", "n:Update", "p:LateUpdate", "n:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyComponentAlone) {
  auto* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  Ref<Probe> ref = p;
  Take();
  // Removing a component is deferred as well, so it still starts and updates in this frame. The
  // object itself stays.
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
  // The repeated request changes nothing and must not be delivered a second time.
  engine().QueueApplicationPause(true);
  Step();
  auto l = Take();
  // The pause is delivered at the start of the frame, ahead of Update.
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
  // The component never woke, so neither OnDisable nor OnDestroy has anything to undo.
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
    // The raw pointer is still valid when the hook runs, because Destroy calls these hooks itself,
    // before the object is freed.
    if (kind == 0) go->AddOnDestroy(Object::LifetimeKind::Subscription, [go] { GameObject::DestroyImmediate(go); });
    if (kind == 1) reg = go->GetCancellationTokenOnDestroy().Register([go] { GameObject::DestroyImmediate(go); });
    if (kind == 2) p->AddOnDestroy(Object::LifetimeKind::Tween, [go] { GameObject::DestroyImmediate(go); });
    // A second hook behind the destroying one, so the list still has an entry waiting when its
    // owner goes away.
    p->AddOnDestroy(Object::LifetimeKind::Tween, [] {});
    Take();
    GameObject::Destroy(go);
    // Unlike a plain deferred destroy, the object is already gone when Destroy returns.
    EXPECT_FALSE(ref) << kind;
    EXPECT_EQ(Take(), (V{"p:OnDisable", "p:OnDestroy"})) << kind;
    Step();
    EXPECT_TRUE(Take().empty()) << kind;
  }
  EXPECT_TRUE(rt->errors().empty());
}

}  // namespace

// Which components a frame updates, and in what order, while hooks enable, disable, destroy and
// add components in the middle of the pass.
namespace {

void Note(const std::string& id, const char* hook) {
  if (g_log) g_log->push_back(id + ":" + hook);
}

// Every per-frame hook, each with an optional action run once after it is logged.
class Busy : public Component {
 public:
  // The name can be given at construction, so that even the OnEnable run by AddComponent is logged
  // under it.
  explicit Busy(std::string name = "") : id(std::move(name)) {}
  std::string id;
  std::function<void()> onUpdate, onLateUpdate, onPause;

 protected:
  // Moves the action out of the member before running it. The action may destroy the component
  // that holds it, and the local copy keeps the code and its captures alive until it returns. It
  // also means that a second frame runs without the action.
  static void Once(std::function<void()>& f) {
    if (auto run = std::exchange(f, nullptr)) run();
  }
  void OnEnable() override { Note(id, "OnEnable"); }
  void OnDisable() override { Note(id, "OnDisable"); }
  void Start() override { Note(id, "Start"); }
  void Update() override {
    Note(id, "Update");
    Once(onUpdate);
  }
  void LateUpdate() override {
    Note(id, "LateUpdate");
    Once(onLateUpdate);
  }
  void OnApplicationPause(bool) override {
    Note(id, "Pause");
    Once(onPause);
  }
  void OnDestroy() override { Note(id, "OnDestroy"); }
};

// Only a Start, as most components have.
class StartOnly : public Component {
 public:
  std::string id;

 protected:
  void Start() override { Note(id, "Start"); }
};

// Overrides LateUpdate alone, so it appears in the log neither among the starts nor among the
// updates.
class LateOnly : public Component {
 public:
  std::string id;

 protected:
  void LateUpdate() override { Note(id, "LateUpdate"); }
};

// Creates an active object with one component. The id is set after OnEnable has run, so that entry
// carries an empty name or the default, and callers clear the log before they compare.
template <class T>
T* Make(const std::string& id) {
  auto* c = GameObject::Create(id)->AddComponent<T>();
  c->id = id;
  return c;
}

// The pointers are not cleared when a case destroys a component, so an action may use only those
// it knows to be alive.
struct Abc {
  Busy *a, *b, *c;
};

// One scenario with the hooks expected in two frames. The log is emptied before arrange runs, so
// whatever arrange itself triggers belongs to firstFrame.
struct MutationCase {
  const char* name;
  std::function<void(Abc&)> arrange;  // a, b and c exist, enabled, in that order; nothing started
  V firstFrame, secondFrame;
};

// Takes the first list by value and extends that copy, which leaves shared lists such as starts
// unchanged.
V Join(V head, const V& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Components are visited in the order they were enabled, and enabling puts one at the end. One
// that is enabled during the Update pass is not reached by that pass, but it joins LateUpdate if
// it has already started. Disabling or destroying takes a component out at once, without skipping
// or repeating its neighbours.
TEST_F(LifecycleTest, ChangesDuringThePassFollowTheLifeCycleRules) {
  const V starts{"a:Start", "b:Start", "c:Start"};
  const V steady{"a:Update", "b:Update", "c:Update", "a:LateUpdate", "b:LateUpdate", "c:LateUpdate"};
  const MutationCase cases[] = {
      {"a later component disabled during Update gets neither hook this frame",
       [](Abc& s) { s.a->onUpdate = [&s] { s.c->SetEnabled(false); }; },
       Join(starts, {"a:Update", "c:OnDisable", "b:Update", "a:LateUpdate", "b:LateUpdate"}),
       {"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
      {"a later component switched off and on moves to the end: no Update now, LateUpdate yes",
       [](Abc& s) {
         // The order becomes a, c, b. The pass had fixed its end before b came back, so b misses
         // this Update, takes part in LateUpdate and keeps its new place in the next frame.
         s.a->onUpdate = [&s] {
           s.b->SetEnabled(false);
           s.b->SetEnabled(true);
         };
       },
       Join(starts, {"a:Update", "b:OnDisable", "b:OnEnable", "c:Update", "a:LateUpdate", "c:LateUpdate",
                     "b:LateUpdate"}),
       {"a:Update", "c:Update", "b:Update", "a:LateUpdate", "c:LateUpdate", "b:LateUpdate"}},
      {"an earlier component switched off and on is not updated twice",
       [](Abc& s) {
         // Here a has already been updated when it moves behind c. Visiting it again would give it
         // two updates in one frame.
         s.c->onUpdate = [&s] {
           s.a->gameObject()->SetActive(false);
           s.a->gameObject()->SetActive(true);
         };
       },
       Join(starts, {"a:Update", "b:Update", "c:Update", "a:OnDisable", "a:OnEnable", "b:LateUpdate",
                     "c:LateUpdate", "a:LateUpdate"}),
       {"b:Update", "c:Update", "a:Update", "b:LateUpdate", "c:LateUpdate", "a:LateUpdate"}},
      {"a later component destroyed at once is skipped and the rest go on",
       [](Abc& s) { s.a->onUpdate = [&s] { GameObject::DestroyImmediate(s.b); }; },
       Join(starts, {"a:Update", "b:OnDisable", "b:OnDestroy", "c:Update", "a:LateUpdate", "c:LateUpdate"}),
       {"a:Update", "c:Update", "a:LateUpdate", "c:LateUpdate"}},
      {"a component destroying its own object in Update",
       [](Abc& s) { s.b->onUpdate = [&s] { GameObject::DestroyImmediate(s.b->gameObject()); }; },
       Join(starts, {"a:Update", "b:Update", "b:OnDisable", "b:OnDestroy", "c:Update", "a:LateUpdate",
                     "c:LateUpdate"}),
       {"a:Update", "c:Update", "a:LateUpdate", "c:LateUpdate"}},
      {"a deferred destroy lets the frame finish first",
       [](Abc& s) { s.a->onUpdate = [&s] { GameObject::Destroy(s.c->gameObject()); }; },
       Join(starts, Join(steady, {"c:OnDisable", "c:OnDestroy"})),
       {"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
      {"destroyed in LateUpdate: the rest of the pass goes on",
       [](Abc& s) {
         // The action destroys its own component first and then still reads s, which works because
         // Once moved the closure out of that component.
         s.a->onLateUpdate = [&s] {
           GameObject::DestroyImmediate(s.a);
           GameObject::DestroyImmediate(s.b);
         };
       },
       Join(starts, {"a:Update", "b:Update", "c:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy",
                     "b:OnDisable", "b:OnDestroy", "c:LateUpdate"}),
       {"c:Update", "c:LateUpdate"}},
      {"one that never started, enabled during Update, starts next frame",
       [](Abc& s) {
         // Disabled before the first frame, so OnDisable is logged ahead of any Start. When
         // enabled in mid-frame it gets no LateUpdate either, as its Start is still to come.
         s.b->SetEnabled(false);
         s.a->onUpdate = [&s] { s.b->SetEnabled(true); };
       },
       {"b:OnDisable", "a:Start", "c:Start", "a:Update", "b:OnEnable", "c:Update", "a:LateUpdate", "c:LateUpdate"},
       {"b:Start", "a:Update", "c:Update", "b:Update", "a:LateUpdate", "c:LateUpdate", "b:LateUpdate"}},
      {"a component added in LateUpdate starts and updates next frame",
       [](Abc& s) {
         // The new component joins b's own object. Its start comes first in the next frame, but
         // its updates come last, as it was enabled last.
         s.b->onLateUpdate = [&s] { s.b->gameObject()->AddComponent<Busy>("d"); };
       },
       Join(starts, {"a:Update", "b:Update", "c:Update", "a:LateUpdate", "b:LateUpdate", "d:OnEnable",
                     "c:LateUpdate"}),
       {"d:Start", "a:Update", "b:Update", "c:Update", "d:Update", "a:LateUpdate", "b:LateUpdate", "c:LateUpdate",
        "d:LateUpdate"}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Objects are created in this order, which is the order their hooks are expected in. The
    // closures made by arrange refer to this variable, so it has to live until both frames are
    // done.
    Abc s{Make<Busy>("a"), Make<Busy>("b"), Make<Busy>("c")};
    Take();
    tc.arrange(s);
    Step();
    EXPECT_EQ(Take(), tc.firstFrame);
    Step();
    EXPECT_EQ(Take(), tc.secondFrame);
    // All cases run in one engine, so the scene is emptied here and the hooks this causes are
    // thrown away.
    for (auto* root : engine().scenes().GetActiveScene()->GetRootGameObjects()) GameObject::DestroyImmediate(root);
    Take();
    EXPECT_TRUE(rt->TakeErrors().empty());
  }
}

TEST_F(LifecycleTest, ComponentsWithoutAHookStillStartAndLeaveTheOthersInOrder) {
  // Mixed in between those that update: a start-only and a late-only component.
  auto* a = Make<Busy>("a");
  auto* s = Make<StartOnly>("s");
  auto* l = Make<LateOnly>("l");
  auto* b = Make<Busy>("b");
  Take();
  Step();
  // Each component shows up only in the passes whose hook it overrides, and those without one do
  // not disturb the order of the rest.
  EXPECT_EQ(Take(), (V{"a:Start", "s:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "l:LateUpdate",
                       "b:LateUpdate"}));
  // Switched off and on again, they come back in the order they were enabled, hookless or not.
  for (Component* c : std::initializer_list<Component*>{s, l, a}) {
    // Each one moves to the end in turn, which leaves b, s, l, a. In the log that reads b, a for
    // Update and b, l, a for LateUpdate.
    c->SetEnabled(false);
    c->SetEnabled(true);
  }
  Take();
  Step();
  EXPECT_EQ(Take(), (V{"b:Update", "a:Update", "b:LateUpdate", "l:LateUpdate", "a:LateUpdate"}));
  // A start-only component enabled during Update starts on the next frame, before any Update.
  auto* late = GameObject::Create("late");
  // Switched off before the component is added, so nothing is waiting to start until b's action
  // activates the object.
  late->SetActive(false);
  late->AddComponent<StartOnly>()->id = "s2";
  b->onUpdate = [late] { late->SetActive(true); };
  Step();
  EXPECT_EQ(Take(), (V{"b:Update", "a:Update", "b:LateUpdate", "l:LateUpdate", "a:LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (V{"s2:Start", "b:Update", "a:Update", "b:LateUpdate", "l:LateUpdate", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, PauseReachesTheComponentsActiveWhenItIsDelivered) {
  auto* a = Make<Busy>("a");
  auto* b = Make<Busy>("b");
  auto* c = Make<Busy>("c");
  Make<StartOnly>("s");
  auto* d = GameObject::Create("d");
  d->SetActive(false);
  d->AddComponent<Busy>("d");
  Step();
  // a switches b off and activates d: b gets nothing, d waits for the next change; c goes in its own.
  a->onPause = [b, d] {
    // b comes after a in the delivery and is skipped because it is already off when its turn
    // comes. d joins too late and is not visited this time.
    b->SetEnabled(false);
    d->SetActive(true);
  };
  c->onPause = [c] { GameObject::DestroyImmediate(c); };
  Take();
  engine().QueueApplicationPause(true);
  Step();
  V l = Take();
  // Keeps only the entries of the delivery and cuts off the frame hooks after it. A shorter log
  // would be filled up with empty strings and fail the comparison.
  l.resize(6);
  EXPECT_EQ(l, (V{"a:Pause", "b:OnDisable", "d:OnEnable", "c:Pause", "c:OnDisable", "c:OnDestroy"}));
  engine().QueueApplicationPause(false);
  Step();
  l = Take();
  l.resize(2);
  // The actions were used up by the first delivery, b is still off and c is gone, which leaves a
  // and d. The name is the same for both directions, since Busy ignores the flag.
  EXPECT_EQ(l, (V{"a:Pause", "d:Pause"}));
}

TEST_F(LifecycleTest, ManySwitchesBetweenFramesUpdateEachComponentOnce) {
  std::vector<Busy*> all;
  for (int i = 0; i < 50; ++i) all.push_back(Make<Busy>(std::to_string(i)));
  Step();
  for (int round = 0; round < 2000; ++round) {
    // 7 and 50 have no common factor, so every 50 rounds reach each component once, 40 times in
    // all.
    Busy* p = all[static_cast<size_t>(round * 7 % 50)];
    p->SetEnabled(false);
    // Every third round leaves the component off, so some later calls disable one that is already
    // disabled.
    if (round % 3 != 0) p->SetEnabled(true);
  }
  // For many this is a repeated enable, which must not enter them in the update order a second
  // time.
  for (Busy* p : all) p->SetEnabled(true);
  Take();
  Step();
  V l = Take();
  for (Busy* p : all) EXPECT_EQ(std::count(l.begin(), l.end(), p->id + ":Update"), 1) << p->id;
  // 50 Update and 50 LateUpdate entries. The Start calls were already made by the first frame, so
  // anything above 100 would be a duplicate.
  EXPECT_EQ(l.size(), 100u);
}

}  // namespace
