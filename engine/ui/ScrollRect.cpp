/*
 * Scrolls by changing the content's anchoredPosition, with distances measured in the viewport's
 * local space. OnBeginDrag records where the pointer and the content start, OnDrag moves the
 * content relative to that record, and LateUpdate measures the speed during the drag and coasts
 * with it afterwards. Dragging and coasting both pass through ClampOffset to stay within the
 * content's ends. Each path that moves the content finishes in Notify, which drops repeats.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = _viewport.get()) return v;
  return RectTransform::Of(gameObject());
}

Rect ScrollRect::viewBounds() const {
  RectTransform* v = viewport();
  return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
  RectTransform* v = viewport();
  RectTransform* c = _content.get();
  if (!v || !c) return {};
  auto corners = c->GetWorldCorners();
  // The box starts inside out, so the first corner sets all four sides. Taking all corners keeps
  // it right for rotated or scaled content.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& w : corners) {
    Vector3 p = v->InverseTransformPoint(w);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  Rect b{x0, y0, x1 - x0, y1 - y0};
  // Content smaller than the view counts as the view's size, grown around its pivot, so it rests
  // at its pivot's side (the top for a top pivot).
  Rect view = viewBounds();
  Vector2 pivot = c->pivot();
  if (b.width < view.width) {
    float extra = view.width - b.width;
    // For a view 100 wide, content 60 wide and pivot.x 0.5, extra is 40: x moves left by 20 and
    // the width becomes 100.
    b.x -= extra * pivot.x;
    b.width = view.width;
  }
  if (b.height < view.height) {
    float extra = view.height - b.height;
    b.y -= extra * pivot.y;
    b.height = view.height;
  }
  return b;
}

float ScrollRect::verticalNormalizedPosition() const {
  Rect c = contentBounds(), v = viewBounds();
  float hidden = c.height - v.height;
  // With nothing hidden the division below would be by about zero, so the resting value is
  // returned instead.
  if (hidden <= 0.001f) return 1;
  // With content 300 high in a view 100 high, hidden is 200. When the tops align, the content's
  // bottom lies 200 below the view's, which gives 1; when the bottoms align it gives 0.
  return std::clamp((v.yMin() - c.yMin()) / hidden, 0.f, 1.f);
}

float ScrollRect::horizontalNormalizedPosition() const {
  Rect c = contentBounds(), v = viewBounds();
  float hidden = c.width - v.width;
  if (hidden <= 0.001f) return 0;
  return std::clamp((v.xMin() - c.xMin()) / hidden, 0.f, 1.f);
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
  RectTransform* c = _content.get();
  if (!c) return;
  Rect cb = contentBounds(), v = viewBounds();
  float hidden = cb.height - v.height;
  if (hidden <= 0) return;
  // With hidden 200, the view's bottom at 0 and n 0.25, the content's bottom belongs at -50. If it
  // is at -200 now, the content moves up by 150.
  float wantMin = v.yMin() - std::clamp(n, 0.f, 1.f) * hidden;
  Vector2 a = c->anchoredPosition();
  a.y += wantMin - cb.yMin();
  c->SetAnchoredPosition(a);
  // Stops coasting on this axis, or LateUpdate would carry the content away from the position just
  // set.
  _velocity.y = 0;
  Notify();
}

void ScrollRect::SetHorizontalNormalizedPosition(float n) {
  RectTransform* c = _content.get();
  if (!c) return;
  Rect cb = contentBounds(), v = viewBounds();
  float hidden = cb.width - v.width;
  if (hidden <= 0) return;
  float wantMin = v.xMin() - std::clamp(n, 0.f, 1.f) * hidden;
  Vector2 a = c->anchoredPosition();
  a.x += wantMin - cb.xMin();
  c->SetAnchoredPosition(a);
  _velocity.x = 0;
  Notify();
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetHorizontalNormalizedPosition(p.x);
  SetVerticalNormalizedPosition(p.y);
}

// Returns the part of delta that opens no gap between the content's edge and the view's. With the
// view at 0..100 and the content at -200..100, a delta.y of -30 would put the top at 70, so the
// fix of 30 cancels it. contentBounds is at least as large as the view, so correcting one side of
// an axis is enough. A switched-off axis passes through unclamped, and the callers zero it.
Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
  Rect c = contentBounds(), v = viewBounds();
  c.x += delta.x;
  c.y += delta.y;
  Vector2 fix{};
  if (_horizontal) {
    if (c.xMin() > v.xMin()) fix.x = v.xMin() - c.xMin();
    else if (c.xMax() < v.xMax()) fix.x = v.xMax() - c.xMax();
  }
  if (_vertical) {
    if (c.yMax() < v.yMax()) fix.y = v.yMax() - c.yMax();
    else if (c.yMin() > v.yMin()) fix.y = v.yMin() - c.yMin();
  }
  return delta + fix;
}

void ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* c = _content.get();
  if (!c) return;
  if (!_horizontal) delta.x = 0;
  if (!_vertical) delta.y = 0;
  Vector2 d = ClampOffset(delta);
  if (d.x == 0 && d.y == 0) return;
  c->SetAnchoredPosition(c->anchoredPosition() + d);
  Notify();
}

void ScrollRect::Notify() {
  Vector2 n = normalizedPosition();
  // _lastNotified starts at (-1, -1), which no clamped position equals, so the first call gets
  // through.
  if (n == _lastNotified) return;
  _lastNotified = n;
  onValueChanged.Invoke(n);
}

// A press halts coasting content even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* v = viewport();
  RectTransform* c = _content.get();
  if (!v || !c) return;
  auto local = RectTransformUtility::ScreenPointToLocalPoint(v, e.position);
  if (!local) return;
  _dragging = true;
  _dragStartPointer = *local;
  _dragStartContent = c->anchoredPosition();
  _lastContentPos = _dragStartContent;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!_dragging) return;
  RectTransform* v = viewport();
  RectTransform* c = _content.get();
  if (!v || !c) return;
  auto local = RectTransformUtility::ScreenPointToLocalPoint(v, e.position);
  if (!local) return;
  // The target comes from the drag's start, not from the last event. After the pointer overshoots
  // an end, the content therefore stays put until the pointer is back where it left off.
  Vector2 target = _dragStartContent + (*local - _dragStartPointer);
  MoveContent(target - c->anchoredPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = _content.get();
  if (!c) return;
  float dt = Engine::Current().unscaledDeltaTime();
  // dt divides below. A skipped frame leaves _lastContentPos alone, so its movement counts in the
  // next measurement.
  if (dt <= 0) return;
  Vector2 pos = c->anchoredPosition();
  if (_dragging) {
    Vector2 v = (pos - _lastContentPos) / dt;
    // Smooths the measured speed: a frame of 0.02 s moves the velocity a fifth of the way to it,
    // and one of 0.1 s or longer replaces it.
    float k = std::min(1.f, dt * 10);
    _velocity = _velocity + (v - _velocity) * k;
  } else if (_inertia && (_velocity.x != 0 || _velocity.y != 0)) {
    // The power makes the decay independent of frame rate: two frames of 0.5 s at rate 0.135 keep
    // 0.135 of the speed, as one frame of 1 s does.
    _velocity *= std::pow(_decelerationRate, dt);
    if (std::fabs(_velocity.x) < 1) _velocity.x = 0;
    if (std::fabs(_velocity.y) < 1) _velocity.y = 0;
    Vector2 want = _velocity * dt;
    Vector2 got = ClampOffset(want);
    // A clamped step means an end was reached, so that axis stops there.
    if (got.x != want.x) _velocity.x = 0;
    if (got.y != want.y) _velocity.y = 0;
    if (!_horizontal) got.x = 0;
    if (!_vertical) got.y = 0;
    if (got.x != 0 || got.y != 0) {
      c->SetAnchoredPosition(pos + got);
      Notify();
    }
  } else {
    _velocity = {};
  }
  _lastContentPos = c->anchoredPosition();
}

}  // namespace engine
