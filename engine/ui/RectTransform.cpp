/*
 * Keeps a rectangle's layout values and the base transform's local position in agreement. Reading
 * the anchored position compares the local x, y with _written and folds an outside move into it.
 * The layout setters do that first, then change their value and call Relayout, which writes the
 * derived position to the base and, unless only the anchored position changed, carries on through
 * the children. The order matters: an outside move must be converted with the old anchors and
 * pivot, before they change.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      _anchorMin(other._anchorMin),
      _anchorMax(other._anchorMax),
      _pivot(other._pivot),
      _sizeDelta(other._sizeDelta),
      _anchoredPosition(other._anchoredPosition),
      _written(other._written) {
  // Of() casts on this flag. The attached component pointers are left null, since the original's
  // belong to another object.
  _isRect = true;
}

Rect RectTransform::ParentRect() const {
  GameObject* go = gameObject();
  if (!go || !go->parent()) return {};
  if (auto* p = Of(go->parent())) return p->rect();
  return {};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Vector2 RectTransform::anchoredPosition() const {
  Vector3 cur = Transform::localPosition();
  // With a parent rect from x -100 to 100 and both anchors at 1, the reference is 100; a tween
  // that leaves local x at 70 gives an anchored x of -30.
  if (cur.x != _written.x || cur.y != _written.y) {
    _anchoredPosition = Vector2{cur.x, cur.y} - AnchorReference(ParentRect());
    _written = {cur.x, cur.y};
  }
  return _anchoredPosition;
}

void RectTransform::SetLocalPosition(Vector3 p) {
  Transform::SetLocalPosition(p);
  _anchoredPosition = Vector2{p.x, p.y} - AnchorReference(ParentRect());
  _written = {p.x, p.y};
}

void RectTransform::Relayout(bool childrenToo) {
  anchoredPosition();  // adopt a position set behind our back before re-deriving it
  SyncWithParent(ParentRect());
  if (childrenToo) RelayoutChildren();
}

// A child with a plain Transform ends the descent on its branch: rects below it see an empty
// parent rect, whatever the size here.
void RectTransform::RelayoutChildren() {
  GameObject* go = gameObject();
  if (!go) return;
  Rect mine = rect();
  for (auto& child : go->children()) {
    if (auto* rt = Of(child.get())) {
      rt->anchoredPosition();
      rt->SyncWithParent(mine);
      rt->RelayoutChildren();
    }
  }
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (v == _anchorMin) return;
  anchoredPosition();
  _anchorMin = v;
  Relayout(true);
}

void RectTransform::SetAnchorMax(Vector2 v) {
  if (v == _anchorMax) return;
  anchoredPosition();
  _anchorMax = v;
  Relayout(true);
}

void RectTransform::SetPivot(Vector2 v) {
  if (v == _pivot) return;
  anchoredPosition();
  _pivot = v;
  Relayout(true);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition();
  _anchoredPosition = v;
  // A move leaves rect() as it was, so the children's local positions still hold.
  Relayout(false);
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == _sizeDelta) return;
  anchoredPosition();
  _sizeDelta = v;
  Relayout(true);
}

Vector2 RectTransform::offsetMin() const {
  Vector2 a = anchoredPosition();
  return {a.x - _sizeDelta.x * _pivot.x, a.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::offsetMax() const {
  Vector2 a = anchoredPosition();
  return {a.x + _sizeDelta.x * (1 - _pivot.x), a.y + _sizeDelta.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // The opposite corner stays put. With pivot 0.25, size 100 and anchored x 0 the edges are -25
  // and 75; setting the minimum to -5 gives offset 20, size 80 and anchored x 15, so the right
  // edge is still 15 + 80 * 0.75 = 75.
  Vector2 offset = v - offsetMin();
  _sizeDelta -= offset;
  _anchoredPosition += Vector2{offset.x * (1 - _pivot.x), offset.y * (1 - _pivot.y)};
  Relayout(true);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  _sizeDelta += offset;
  _anchoredPosition += Vector2{offset.x * _pivot.x, offset.y * _pivot.y};
  Relayout(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect parent = ParentRect();
  Vector2 sd = _sizeDelta;
  // The anchors' span already supplies part of the size: for 150 in a parent 200 wide with anchors
  // 0 and 1, sizeDelta.x becomes -50.
  if (axis == Axis::Horizontal) sd.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
  else sd.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  anchoredPosition();
  bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.f : 0.f;
  if (vertical) {
    // With both anchors on one edge the span is zero, so sizeDelta is the whole size. Top, inset
    // 10, size 40, pivot 0.5 gives y = -10 - 20 = -30.
    _anchorMin.y = _anchorMax.y = anchor;
    _sizeDelta.y = size;
    _anchoredPosition.y = end ? -inset - size * (1 - _pivot.y) : inset + size * _pivot.y;
  } else {
    _anchorMin.x = _anchorMax.x = anchor;
    _sizeDelta.x = size;
    _anchoredPosition.x = end ? -inset - size * (1 - _pivot.x) : inset + size * _pivot.x;
  }
  Relayout(true);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

void RectTransform::ForceUpdateRectTransforms() {
  // Ancestors first: each one's position depends on its parent's rect.
  if (GameObject* go = gameObject(); go && go->parent())
    if (auto* p = Of(go->parent())) p->ForceUpdateRectTransforms();
  anchoredPosition();
  SyncWithParent(ParentRect());
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // The matrix is built from local positions, which may lag behind the layout values until this
  // runs.
  const_cast<RectTransform*>(this)->ForceUpdateRectTransforms();
  auto corners = GetLocalCorners();
  Affine2D m = localToWorldMatrix();
  for (auto& c : corners) c = m.MultiplyPoint(c);
  return corners;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  auto c = GetWorldCorners();
  for (int i = 0; i < 4; ++i) out[i] = c[static_cast<size_t>(i)];
}

}  // namespace engine
