#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

class Graphic;
class CanvasGroup;
class Canvas;
class Mask;
class VerticalLayoutGroup;

// A transform laid out in its parent's rectangle: anchors (normalised points of the parent rect),
// a pivot (normalised point of its own rect), the pivot's offset from the anchors
// (anchoredPosition) and the size beyond the anchors' span (sizeDelta). Adding it to an object
// replaces the plain Transform.
//
// The layout values are the truth; the local position the base Transform holds is derived from
// them and the parent's rect. Moving the object through SetLocalPosition/SetPosition (tweens do)
// moves the anchored position with it. When the parent's rect changes through this class the
// children follow at once, and a re-parented transform takes its place under the new parent.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  RectTransform() { _isRect = true; }
  RectTransform(const RectTransform& other);

  Vector2 anchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 v);
  Vector2 pivot() const { return _pivot; }
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 v);
  // Corners relative to the anchors: offsetMin is the lower-left, offsetMax the upper-right.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  void GetWorldCorners(Vector3 out[4]) const;

  void SetLocalPosition(Vector3 p) override;

 protected:
  void OnTransformParentChanged() override { SyncWithParent(ParentRect()); }

 public:

  // Re-derives the local position from the layout values for this transform and its ancestors.
  void ForceUpdateRectTransforms();

  // ---- used by the canvas pass and the UI components ----
  // The parent's local rect, or an empty rect at the origin when the parent is not a RectTransform.
  Rect ParentRect() const;
  // Brings the base local position in line with the layout values for a parent rect.
  void SyncWithParent(const Rect& parentRect) {
    Vector3 cur = Transform::localPosition();
    Vector2 ref = AnchorReference(parentRect);
    if (cur.x != _written.x || cur.y != _written.y) _anchoredPosition = Vector2{cur.x, cur.y} - ref;
    Vector2 want = ref + _anchoredPosition;
    if (want.x != cur.x || want.y != cur.y) Transform::SetLocalPosition({want.x, want.y, cur.z});
    _written = want;
  }
  // rect() for a given parent rect.
  Rect RectIn(const Rect& parentRect) const {
    Vector2 size = SizeIn(parentRect);
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
  }
  Graphic* graphic() const { return _graphic; }
  CanvasGroup* canvasGroup() const { return _group; }
  Canvas* canvas() const { return _canvas; }
  Mask* mask() const { return _mask; }
  VerticalLayoutGroup* layoutGroup() const { return _layout; }
  void Attach(Graphic* g) { _graphic = g; }
  void Attach(CanvasGroup* g) { _group = g; }
  void Attach(Canvas* c) { _canvas = c; }
  void Attach(Mask* m) { _mask = m; }
  void Attach(VerticalLayoutGroup* l) { _layout = l; }
  void Detach(Graphic* g) { if (_graphic == g) _graphic = nullptr; }
  void Detach(CanvasGroup* g) { if (_group == g) _group = nullptr; }
  void Detach(Canvas* c) { if (_canvas == c) _canvas = nullptr; }
  void Detach(Mask* m) { if (_mask == m) _mask = nullptr; }
  void Detach(VerticalLayoutGroup* l) { if (_layout == l) _layout = nullptr; }

  // The RectTransform of an object, or null when it has a plain Transform.
  static RectTransform* Of(const GameObject* go) {
    if (!go) return nullptr;
    Transform* t = go->transform();
    return t->_isRect ? static_cast<RectTransform*>(t) : nullptr;
  }

 private:
  // Inline, with SyncWithParent and RectIn: the canvas pass runs them for every object.
  Vector2 AnchorReference(const Rect& parentRect) const {
    float ax = _anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x;
    float ay = _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y;
    return {parentRect.x + parentRect.width * ax, parentRect.y + parentRect.height * ay};
  }
  Vector2 SizeIn(const Rect& parentRect) const {
    return {_sizeDelta.x + (_anchorMax.x - _anchorMin.x) * parentRect.width,
            _sizeDelta.y + (_anchorMax.y - _anchorMin.y) * parentRect.height};
  }
  // Applies a change of the layout values: this object's position and its children's.
  void Relayout(bool childrenToo);
  void RelayoutChildren();

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
  mutable Vector2 _anchoredPosition{};
  // The local x, y this class last wrote; anything else found there was set behind its back.
  mutable Vector2 _written{};

  // Components of this object that the canvas pass reads; they attach while enabled.
  Graphic* _graphic = nullptr;
  CanvasGroup* _group = nullptr;
  Canvas* _canvas = nullptr;
  Mask* _mask = nullptr;
  VerticalLayoutGroup* _layout = nullptr;
};

}  // namespace engine
