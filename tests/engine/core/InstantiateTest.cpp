/*
 * Checks how Instantiate copies a tree of objects with its components, from scene objects and from
 * detached templates. A copy gets its own values, references into the copied tree are pointed at
 * the copies, and references out of it are kept. Detached templates do not run Awake, while their
 * active copies do, so a count of Awake calls tells the two apart. The last test covers reactive
 * members, whose values are copied but whose subscribers are not.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

// Counts Awake over all Holder objects. It is global because copies wake inside Instantiate,
// before a test could reach them.
int g_awakes = 0;

// Carries plain data and three references, which the tests aim at a child inside the tree, at an
// object outside it and at another component of the tree.
class Holder : public Component {
 public:
  int value = 0;
  std::vector<int> list;
  Ref<GameObject> inside;
  Ref<Transform> outside;
  Ref<Holder> sibling;

 protected:
  void Awake() override { ++g_awakes; }
};

class NotCopyable : public Component {
 public:
  // Has to be written out, since declaring the copy constructor removes the implicit default one.
  NotCopyable() = default;
  NotCopyable(const NotCopyable&) = delete;
};

struct InstantiateTest : engine::testing::EngineFixture {
  void SetUp() override {
    EngineFixture::SetUp();
    g_awakes = 0;
  }
};

TEST_F(InstantiateTest, DeepCopyRemapsInnerReferencesAndKeepsOuterOnes) {
  auto* outsider = GameObject::Create("outsider");
  auto* root = GameObject::Create("root");
  root->transform()->SetLocalPosition({1, 2, 0});
  auto* child = GameObject::Create("child", root->transform());
  child->SetTag("Item");
  auto* h = root->AddComponent<Holder>();
  h->value = 7;
  h->list = {1, 2, 3};
  h->inside = child;
  h->outside = outsider->transform();
  auto* ch = child->AddComponent<Holder>();
  ch->sibling = h;
  ASSERT_EQ(g_awakes, 2);

  GameObject* copy = Instantiate(*root);
  // Two more calls, one for each Holder in the copy.
  EXPECT_EQ(g_awakes, 4);
  auto* hc = copy->GetComponent<Holder>();
  ASSERT_NE(hc, h);
  EXPECT_EQ(hc->value, 7);
  EXPECT_EQ(hc->list, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(copy->childCount(), 1);
  GameObject* childCopy = copy->GetChild(0);
  EXPECT_EQ(hc->inside.get(), childCopy);
  EXPECT_EQ(hc->outside.get(), outsider->transform());
  // This reference points up from the child to the root's component, so remapping must cover the
  // whole tree and not only what lies below the holder.
  EXPECT_EQ(childCopy->GetComponent<Holder>()->sibling.get(), hc);
  EXPECT_EQ(childCopy->tag(), "Item");
  EXPECT_EQ(copy->transform()->localPosition(), (Vector3{1, 2, 0}));
  // The original is untouched.
  EXPECT_EQ(h->inside.get(), child);
}

TEST_F(InstantiateTest, ParentAndWorldPositionStays) {
  auto tmpl = GameObject::CreateDetached("t");
  tmpl->transform()->SetLocalPosition({3, 0, 0});
  auto* parent = GameObject::Create("parent");
  parent->transform()->SetLocalPosition({10, 10, 0});
  // With false the template's position is taken as local, giving 10 + 3 = 13; with true it is
  // taken as the world position and stays at 3.
  GameObject* local = Instantiate(*tmpl, parent->transform(), false);
  EXPECT_EQ(local->transform()->position(), (Vector3{13, 10, 0}));
  GameObject* world = Instantiate(*tmpl, parent->transform(), true);
  EXPECT_EQ(world->transform()->position(), (Vector3{3, 0, 0}));
  EXPECT_EQ(parent->childCount(), 2);
}

TEST_F(InstantiateTest, TemplatesAreBuiltOnceAndNeverWake) {
  int builds = 0;
  // The builder runs on the first Get and the result is kept, so the counter stays at 1 after the
  // second.
  engine().templates().Register("Prefabs/Thing.prefab", [&] {
    ++builds;
    auto go = GameObject::CreateDetached("Thing");
    go->AddComponent<Holder>()->value = 42;
    GameObject::Create("Inner", go->transform());
    return go;
  });
  const GameObject* t = engine().templates().Get("Prefabs/Thing.prefab");
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->activeInHierarchy());
  EXPECT_EQ(g_awakes, 0);
  engine().templates().Get("Prefabs/Thing.prefab");
  EXPECT_EQ(builds, 1);
  GameObject* a = Instantiate(*t);
  GameObject* b = Instantiate(*t);
  EXPECT_EQ(g_awakes, 2);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->GetComponent<Holder>()->value, 42);
  EXPECT_EQ(a->childCount(), 1);
  EXPECT_EQ(engine().templates().Get("Prefabs/Missing.prefab"), nullptr);
}

// The copy takes over the root's own inactive flag, and Awake waits for the first activation.
TEST_F(InstantiateTest, InactiveTemplateRootStaysAsleepUntilActivated) {
  auto tmpl = GameObject::CreateDetached("t");
  tmpl->SetActive(false);
  tmpl->AddComponent<Holder>();
  GameObject* copy = Instantiate(*tmpl);
  EXPECT_EQ(g_awakes, 0);
  copy->SetActive(true);
  EXPECT_EQ(g_awakes, 1);
}

TEST_F(InstantiateTest, InstantiateByComponentReturnsTheCopysComponent) {
  auto tmpl = GameObject::CreateDetached("t");
  tmpl->AddComponent<Holder>();
  // The second of two equal types is used, so that returning the first Holder, whose value is 0,
  // would be noticed.
  auto* second = tmpl->AddComponent<Holder>();
  second->value = 9;
  Holder* copy = Instantiate(*second);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->value, 9);
  EXPECT_NE(copy, second);
}

TEST_F(InstantiateTest, NonCopyableComponentFailsClearly) {
  auto tmpl = GameObject::CreateDetached("t");
  tmpl->AddComponent<NotCopyable>();
  // The component can be added without trouble; the error comes only when a copy is attempted.
  EXPECT_THROW(Instantiate(*tmpl), std::logic_error);
}

}  // namespace

#include "engine/rx/Rx.h"

namespace {

class Streams : public engine::Component {
 public:
  engine::Subject<int> clicked;
  engine::ReactiveProperty<int> count{3};
  engine::CompositeDisposable subscriptions;
};

TEST_F(InstantiateTest, ComponentsWithStreamsCopyTheirValuesButNoSubscribers) {
  auto tmpl = engine::GameObject::CreateDetached("t");
  auto* s = tmpl->AddComponent<Streams>();
  int heard = 0;
  // The subscription is stored with the original, so a copy that shared it would raise the count
  // through its own stream.
  s->clicked.Subscribe([&](int) { ++heard; }).AddTo(s->subscriptions);
  auto* copy = engine::Instantiate(*s);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->count.Value(), 3);
  copy->clicked.OnNext(1);
  EXPECT_EQ(heard, 0);
  s->clicked.OnNext(1);
  EXPECT_EQ(heard, 1);
}

}  // namespace
