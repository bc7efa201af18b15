/*
 * Checks how anchors, pivot, size and anchored position turn into a local rect and a position in
 * the parent, and which of these values hold when the parent, the placement or the parenting
 * changes. Most cases use a 400 x 200 parent with a centred pivot, whose rect runs from (-200,
 * -100) to (200, 100); the expected numbers count from those edges. The anchored position is the
 * distance from the anchor point to the pivot, so local and world positions follow from it. Values
 * are mostly read straight after a setter, without a canvas pass, so layout has to be current on
 * reading.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "harness/EngineFixture.h"

namespace engine::testing {
namespace {

class RectTransformTest : public EngineFixture {
 protected:
  // A 400 x 200 parent with its pivot at the centre, sitting at world (1000, 500).
  RectTransform* MakeParent() {
    auto* go = GameObject::Create("Parent");
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta({400, 200});
    rt->SetPosition({1000, 500, 0});
    return rt;
  }
  // A child left as made has its anchors and pivot at the centre; tests that set only a size or a
  // position count on that.
  RectTransform* MakeChild(RectTransform* parent) {
    auto* go = GameObject::Create("Child", parent);
    return go->AddComponent<RectTransform>();
  }
};

struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Measured from the pivot, so its corner is minus the pivot's share of the size: a top-right
  // pivot on 50 x 20 gives (-50, -20).
  Rect rect;             // expected local rect
  Vector2 localPosition;  // expected pivot position in the parent
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndPosition) {
  // For the bottom-left case the anchor lies at (-200, -100), and adding (5, 6) gives (-195, -94).
  // With split anchors the size is added to the distance between them: 400 - 20 = 380 and 200 - 40
  // = 160. The reference point then lies at the pivot's fraction between the anchors, so pivot x 0
  // takes the left edge, -200.
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
      {"bottom-left anchor and pivot", {0, 0}, {0, 0}, {0, 0}, {5, 6}, {30, 40}, {0, 0, 30, 40}, {-195, -94}},
      {"top-right anchor, top-right pivot", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 20}, {-50, -20, 50, 20}, {190, 90}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {0, 0}},
      {"stretched width, pivot left", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 0}, {0, 30}, {0, -15, 400, 30}, {-200, 0}},
      {"zero size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 0, 0}, {0, 0}},
  };
  auto* parent = MakeParent();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* rt = MakeChild(parent);
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(rt->rect(), c.rect);
    EXPECT_FLOAT_EQ(rt->localPosition().x, c.localPosition.x);
    EXPECT_FLOAT_EQ(rt->localPosition().y, c.localPosition.y);
    EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
  }
}

TEST_F(RectTransformTest, WorldCornersFollowParentPlacementScaleAndRotation) {
  auto* parent = MakeParent();
  parent->SetLocalScale({2, 2, 1});
  auto* rt = MakeChild(parent);
  rt->SetSizeDelta({100, 50});
  rt->SetAnchoredPosition({10, 0});
  auto c = rt->GetWorldCorners();
  // Bottom-left, top-left, top-right, bottom-right.
  EXPECT_EQ(c[0], (Vector3{1000 + 2 * (10 - 50), 500 - 50, 0}));
  // The parent's scale doubles both the offset and the half size: left is 1000 + 2 * (10 - 50) =
  // 920, top is 500 + 2 * 25 = 550, and right is 1000 + 2 * (10 + 50) = 1120.
  EXPECT_EQ(c[1], (Vector3{920, 550, 0}));
  EXPECT_EQ(c[2], (Vector3{1120, 550, 0}));
  EXPECT_EQ(c[3], (Vector3{1120, 450, 0}));

  parent->SetLocalScale({1, 1, 1});
  parent->SetLocalEulerAngles({0, 0, 90});
  c = rt->GetWorldCorners();
  // A quarter turn: local (x, y) lands at (-y, x) around the parent.
  EXPECT_NEAR(c[0].x, 1000 + 25, 1e-3);
  // The bottom-left corner is (-40, -25) in the parent; turned, it becomes (25, -40), which lands
  // at (1025, 460).
  EXPECT_NEAR(c[0].y, 500 + 10 - 50, 1e-3);

  // A zero-size rect has all four corners on its pivot.
  rt->SetSizeDelta({0, 0});
  c = rt->GetWorldCorners();
  for (auto& p : c) {
    EXPECT_NEAR(p.x, c[0].x, 1e-4);
    EXPECT_NEAR(p.y, c[0].y, 1e-4);
  }
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentRectChanges) {
  auto* parent = MakeParent();
  auto* stretched = MakeChild(parent);
  stretched->SetAnchorMin({0, 0});
  stretched->SetAnchorMax({1, 1});
  stretched->SetSizeDelta({0, 0});
  auto* corner = MakeChild(parent);
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetSizeDelta({10, 10});
  auto* grandchild = MakeChild(stretched);
  grandchild->SetAnchorMin({0, 0});
  grandchild->SetAnchorMax({0, 0});

  // The centred pivot makes the new rect run from (-400, -50) to (400, 50). The grandchild depends
  // on it only through the stretched child, so the change has to travel two levels down.
  parent->SetSizeDelta({800, 100});
  EXPECT_EQ(stretched->rect().size(), (Vector2{800, 100}));
  EXPECT_EQ(corner->localPosition(), (Vector3{400, 50, 0}));
  EXPECT_EQ(grandchild->localPosition(), (Vector3{-400, -50, 0}));
  // The anchored position is an input of the layout: a parent resize moves the local position and
  // leaves this value alone.
  EXPECT_EQ(corner->anchoredPosition(), (Vector2{0, 0}));

  parent->SetPivot({0, 0});  // the parent's rect now starts at its origin
  EXPECT_EQ(corner->localPosition(), (Vector3{800, 100, 0}));
}

TEST_F(RectTransformTest, MovingThroughTheTransformMovesTheAnchoredPosition) {
  auto* parent = MakeParent();
  auto* rt = MakeChild(parent);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetLocalPosition({-150, -50, 3});  // what a tween on the local position does
  // The anchor is the parent's bottom-left corner at (-200, -100), so a local (-150, -50) lies 50
  // to the right of it and 50 above. The depth has no part in the layout and is kept as set.
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{50, 50}));
  EXPECT_EQ(rt->localPosition().z, 3);
  rt->SetPosition({1000, 500, 0});  // a world move
  // World (1000, 500) is the parent's own pivot, which lies 200 and 100 from its bottom-left
  // corner.
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{200, 100}));
  rt->SetAnchoredPosition({0, 0});
  EXPECT_EQ(rt->position(), (Vector3{800, 400, 0}));
}

TEST_F(RectTransformTest, ReparentKeepsLayoutValuesOrWorldPlacement) {
  auto* a = MakeParent();
  auto* b = GameObject::Create("Other")->AddComponent<RectTransform>();
  b->SetSizeDelta({100, 100});
  // With its pivot at the bottom left and no position set, this parent starts at the world origin,
  // so anchored values under it equal world coordinates.
  b->SetPivot({0, 0});
  auto* rt = MakeChild(a);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({10, 10});

  // Without keeping the world position the layout values stay, and the position follows them.
  rt->SetParent(b, false);
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{10, 10}));
  EXPECT_EQ(rt->GetWorldCorners()[0], (Vector3{10, 10, 0}));

  // Keeping it, the anchored position is re-expressed in the new parent.
  Vector3 world = rt->position();
  rt->SetParent(a, true);
  EXPECT_EQ(rt->position(), world);
  // The first parent's bottom-left corner is at world (800, 400), so keeping the world point (10,
  // 10) needs an anchored position of (-790, -390).
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{10 - (1000 - 200), 10 - (500 - 100)}));
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsets) {
  auto* parent = MakeParent();
  auto* rt = MakeChild(parent);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  // Each offset runs from an anchor corner to the matching rect corner, so the insets come off the
  // parent's size: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
  EXPECT_EQ(rt->rect().size(), (Vector2{360, 140}));
  EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));

  // Only the vertical anchors collapse onto the top edge. The horizontal ones stay stretched, so
  // the width set below has to be reached through a size delta of 100 - 400 = -300.
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
  EXPECT_EQ(rt->anchorMin().y, 1);
  EXPECT_EQ(rt->anchorMax().y, 1);
  auto c = rt->GetWorldCorners();
  EXPECT_FLOAT_EQ(c[1].y, 500 + 100 - 5);  // top edge 5 below the parent's top
  EXPECT_FLOAT_EQ(c[0].y, 500 + 100 - 55);

  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(rt->rect().width, 100);
}

TEST_F(RectTransformTest, ReplacingThePlainTransformKeepsThePlacement) {
  auto* parent = MakeParent();
  auto* go = GameObject::Create("Plain", parent);
  go->transform()->SetLocalPosition({30, 40, 0});
  auto* rt = go->AddComponent<RectTransform>();
  // Adding the component replaces the object's transform instead of standing beside it, and the
  // local position carries over. With centred anchors the anchored position has the same value.
  EXPECT_EQ(go->transform(), rt);
  EXPECT_EQ(rt->localPosition(), (Vector3{30, 40, 0}));
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{30, 40}));
  parent->SetSizeDelta({10, 10});  // centre anchors: nothing moves
  EXPECT_EQ(rt->localPosition(), (Vector3{30, 40, 0}));
}

TEST_F(RectTransformTest, InstantiateUnderANewParentKeepsTheLayoutValues) {
  auto* parent = MakeParent();
  auto tmpl = GameObject::CreateDetached("Template");
  auto* trt = tmpl->AddComponent<RectTransform>();
  trt->SetAnchorMin({1, 0});
  trt->SetAnchorMax({1, 0});
  trt->SetAnchoredPosition({-20, 20});
  GameObject* copy = Instantiate(*tmpl, parent);
  auto* rt = RectTransform::Of(copy);
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{-20, 20}));
  Canvas::ForceUpdateCanvases();
  rt->ForceUpdateRectTransforms();
  // The anchor is the parent's bottom-right corner at (200, -100). The template had no parent, so
  // this position can be worked out only once the copy has one.
  EXPECT_EQ(rt->localPosition(), (Vector3{200 - 20, -100 + 20, 0}));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(RectTransformTest, ReparentedTransformTakesItsPlaceUnderTheNewParentAtOnce) {
  RectTransform* a = MakeParent();
  auto* bGo = GameObject::Create("Other");
  auto* b = bGo->AddComponent<RectTransform>();
  b->SetSizeDelta({100, 100});
  RectTransform* child = MakeChild(a);
  child->SetAnchorMin({1, 1});
  child->SetAnchorMax({1, 1});
  child->SetAnchoredPosition({0, 0});
  EXPECT_EQ(child->localPosition(), (Vector3{200, 100, 0}));  // the top-right corner of A

  // The anchored position stays (0, 0), so the local position must change from (200, 100) to the
  // half size of the new parent, (50, 50).
  child->SetParent(b, false);
  // Read through the plain Transform, before any canvas pass: already at B's top-right corner.
  EXPECT_EQ(static_cast<Transform*>(child)->localPosition(), (Vector3{50, 50, 0}));
  EXPECT_EQ(child->anchoredPosition(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace engine::testing
