/*
 * Builds small trees of game objects and checks child order, lookup by path and by component type,
 * world placement, reparenting, weak references and activation. Objects are attached by passing
 * the parent's transform to Create or by SetParent, and the transform carries both placement and
 * tree links. The runtime from the fixture collects errors, which is how a refused operation is
 * noticed, as it does not throw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "harness/EngineFixture.h"

using namespace engine;

namespace {

// Two unrelated component types, so that a lookup by type can be seen to pass over the wrong one.
class Marker : public Component {
 public:
  int value = 0;
};
class Other : public Component {};

struct HierarchyTest : engine::testing::EngineFixture {};

// Compares with a tolerance because rotations go through trigonometry and seldom land on exact
// values. The checks are not fatal, so all three axes are reported.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(HierarchyTest, ChildrenKeepOrderAndSiblingIndexMoves) {
  auto* p = GameObject::Create("p");
  auto* a = GameObject::Create("a", p->transform());
  auto* b = GameObject::Create("b", p->transform());
  auto* c = GameObject::Create("c", p->transform());
  EXPECT_EQ(p->GetChild(0), a);
  EXPECT_EQ(p->GetChild(2), c);
  // The order goes from a, b, c to c, a, b, and then to c, b, a once a is made last.
  c->transform()->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), c);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  a->transform()->SetAsLastSibling();
  EXPECT_EQ(p->GetChild(2), a);
  EXPECT_EQ(p->transform()->Find("b"), b->transform());
  auto* d = GameObject::Create("d", b->transform());
  // A slash steps down one level, and a path that leads nowhere gives null.
  EXPECT_EQ(p->transform()->Find("b/d"), d->transform());
  EXPECT_EQ(p->transform()->Find("b/x"), nullptr);
}

TEST_F(HierarchyTest, ComponentsFoundOnSelfChildrenAndParentsWithInactiveOnRequest) {
  auto* root = GameObject::Create("root");
  auto* mid = GameObject::Create("mid", root->transform());
  auto* leaf = GameObject::Create("leaf", mid->transform());
  auto* m = leaf->AddComponent<Marker>();
  root->AddComponent<Other>();
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), m);
  EXPECT_EQ(leaf->GetComponentInParent<Other>(), root->GetComponent<Other>());
  // The leaf's own flag stays on. It is left out of the search because a parent above it is off,
  // unless the caller asks for inactive objects.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 0u);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
  EXPECT_EQ(leaf->GetComponent<Transform>(), leaf->transform());
  leaf->AddComponent<Marker>();
  EXPECT_EQ(leaf->GetComponents<Marker>().size(), 2u);
}

TEST_F(HierarchyTest, WorldPlacementThroughParents) {
  auto* p = GameObject::Create("p");
  p->transform()->SetLocalPosition({10, 0, 0});
  p->transform()->SetLocalEulerAngles({0, 0, 90});
  p->transform()->SetLocalScale({2, 2, 1});
  auto* c = GameObject::Create("c", p->transform());
  c->transform()->SetLocalPosition({1, 0, 0});
  // The parent's scale, rotation and position apply in that order: (1,0,0) doubles to (2,0,0),
  // turns to (0,2,0) and moves to (10,2,0).
  ExpectNear(c->transform()->position(), {10, 2, 0});
  ExpectNear(c->transform()->eulerAngles(), {0, 0, 90});
  ExpectNear(c->transform()->lossyScale(), {2, 2, 1});
  c->transform()->SetPosition({10, 4, 0});
  // Setting a world position runs the same steps backwards: (0,4,0) from the parent, turned back
  // to (4,0,0), halved to (2,0,0).
  ExpectNear(c->transform()->localPosition(), {2, 0, 0});
  ExpectNear(c->transform()->InverseTransformPoint(c->transform()->TransformPoint({3, 4, 0})), {3, 4, 0});
}

TEST_F(HierarchyTest, ReparentWithAndWithoutKeepingWorldPlacement) {
  auto* a = GameObject::Create("a");
  a->transform()->SetLocalPosition({5, 5, 0});
  auto* b = GameObject::Create("b");
  b->transform()->SetLocalPosition({-3, 1, 0});
  b->transform()->SetLocalScale({2, 2, 1});
  auto* c = GameObject::Create("c", a->transform());
  c->transform()->SetLocalPosition({1, 1, 0});

  // Keeping the world placement means a new local one: (6 + 3) / 2 is 4.5 and (6 - 1) / 2 is 2.5,
  // with the local scale halved to cancel the parent's.
  c->transform()->SetParent(b->transform(), true);
  ExpectNear(c->transform()->position(), {6, 6, 0});
  ExpectNear(c->transform()->lossyScale(), {1, 1, 1});
  EXPECT_EQ(c->parent(), b);
  EXPECT_EQ(a->childCount(), 0);

  // Now the local position is kept and the world one moves, to 5 + 4.5 and 5 + 2.5.
  c->transform()->SetParent(a->transform(), false);
  ExpectNear(c->transform()->localPosition(), {4.5f, 2.5f, 0});
  ExpectNear(c->transform()->position(), {9.5f, 7.5f, 0});

  c->transform()->SetParent(nullptr, true);
  EXPECT_EQ(c->parent(), nullptr);
  // Without a parent the object becomes a root of the scene it was already in.
  EXPECT_EQ(c->scene(), a->scene());
  ExpectNear(c->transform()->position(), {9.5f, 7.5f, 0});
}

// Such a link would make a cycle. The call leaves the tree as it was and records one error.
TEST_F(HierarchyTest, ParentingIntoOwnDescendantIsRefused) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b", a->transform());
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(rt->TakeErrors().size(), 1u);
}

TEST_F(HierarchyTest, RefReadsNullAfterDestroyAndComparesByTarget) {
  auto* a = GameObject::Create("a");
  auto* m = a->AddComponent<Marker>();
  Ref<Marker> r1 = m, r2 = m;
  Ref<Component> asBase = r1;
  EXPECT_TRUE(r1 == r2);
  EXPECT_EQ(asBase.get(), m);
  // From here m points to a destroyed component and must not be used; only the Ref objects can
  // tell that it is gone.
  GameObject::DestroyImmediate(a);
  EXPECT_FALSE(r1);
  EXPECT_TRUE(r1 == nullptr);
  EXPECT_FALSE(asBase);
}

TEST_F(HierarchyTest, ReparentingActivatesUnderAnActiveParent) {
  auto* inactive = GameObject::Create("inactive");
  inactive->SetActive(false);
  auto* c = GameObject::Create("c", inactive->transform());
  auto* m = c->AddComponent<Marker>();
  EXPECT_FALSE(m->isActiveAndEnabled());
  // A root has no parent to hold it back, so the component becomes active through its object's own
  // flag, which was on all along.
  c->transform()->SetParent(nullptr);
  EXPECT_TRUE(m->isActiveAndEnabled());
}

}  // namespace
