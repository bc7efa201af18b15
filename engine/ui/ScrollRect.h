#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// Scrolls `content` inside `viewport` (this object's rect when none is set) by dragging, with
// inertia after release, never past the content's ends. Vertical by default. The normalised
// position is 1 at the top of the content and 0 at its bottom; content no taller than the
// viewport stays at its top and reads 1. The content is normally a direct child of the viewport.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  ScrollRect() = default;
  ScrollRect(const ScrollRect&) = default;

  RectTransform* content() const { return _content.get(); }
  void SetContent(RectTransform* rt) { _content = rt; }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* rt) { _viewport = rt; }
  bool vertical() const { return _vertical; }
  void SetVertical(bool on) { _vertical = on; }
  bool horizontal() const { return _horizontal; }
  void SetHorizontal(bool on) { _horizontal = on; }
  bool inertia() const { return _inertia; }
  void SetInertia(bool on) { _inertia = on; }
  // Fraction of the speed kept after one second of coasting.
  float decelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float r) { _decelerationRate = r; }
  Vector2 velocity() const { return _velocity; }
  void StopMovement() { _velocity = {}; }
  bool dragging() const { return _dragging; }

  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 p);

  // The content's rect and the viewport's, in the viewport's local space.
  Rect contentBounds() const;
  Rect viewBounds() const;

  // Raised with normalizedPosition whenever the content moved.
  UiEvent<Vector2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  // Moves the content by `delta` (viewport space), within its ends.
  void MoveContent(Vector2 delta);
  Vector2 ClampOffset(Vector2 delta) const;
  void Notify();

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _vertical = true;
  bool _horizontal = false;
  bool _inertia = true;
  float _decelerationRate = 0.135f;
  Vector2 _velocity{};
  bool _dragging = false;
  Vector2 _dragStartPointer{};
  Vector2 _dragStartContent{};
  Vector2 _lastContentPos{};
  Vector2 _lastNotified{-1, -1};
};

}  // namespace engine
