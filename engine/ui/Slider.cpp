/*
 * Holds a number within a range and mirrors it in the anchors of a fill and a handle. A press or
 * drag goes through UpdateDrag and SetNormalizedValue to Set, which clamps, stores, redraws and
 * only then raises the event. Changes to the range or to whole numbers pass the current value
 * through Set again, so it is adjusted at once.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiDiagnostics.h"

namespace engine {

float Slider::Clamp(float v) const {
  // The bounds are sorted because minValue may exceed maxValue, and std::clamp needs them in
  // order.
  float lo = std::min(_min, _max), hi = std::max(_min, _max);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (_wholeNumbers) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  float c = Clamp(v);
  if (c == _value) {
    // An unchanged value is still redrawn, since the range may have moved: 5 sits halfway in 0..10
    // but at a quarter in 0..20.
    UpdateVisuals();
    return;
  }
  // Stored before the event, so a listener that reads value() sees the new one.
  _value = c;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(_value);
}

void Slider::SetMinValue(float v) {
  _min = v;
  CheckRange();
  Set(_value, true);
}

void Slider::SetMaxValue(float v) {
  _max = v;
  CheckRange();
  Set(_value, true);
}

void Slider::CheckRange() const {
  if (_min != _max) return;
  const GameObject* go = gameObject();
  std::string name = go ? go->name() : std::string();
  char value[32];
  std::snprintf(value, sizeof value, "%g", static_cast<double>(_min));
  UiDiagnostics::WarnOnce("slider range " + name, "slider \"" + name + "\": minValue and maxValue are both " + value +
                                                      "; it stays at that value and shows empty");
}

void Slider::SetWholeNumbers(bool on) {
  _wholeNumbers = on;
  Set(_value, true);
}

void Slider::SetDirection(Direction d) {
  _direction = d;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (_max == _min) return 0;
  // A reversed range works too: with min 10, max 0 and value 7.5, -2.5 / -10 gives 0.25.
  return std::clamp((_value - _min) / (_max - _min), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) { SetValue(_min + (_max - _min) * std::clamp(n, 0.f, 1.f)); }

void Slider::SetFillRect(RectTransform* rt) {
  _fillRect = rt;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
  _handleRect = rt;
  UpdateVisuals();
}

void Slider::OnEnable() {
  // Clamps and draws the starting value without raising an event.
  Set(_value, false);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool reverse = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
  int axis = (_direction == Direction::BottomToTop || _direction == Direction::TopToBottom) ? 1 : 0;
  // Picks the coordinate along the slider; the anchors across it keep their values.
  auto component = [axis](Vector2& v) -> float& { return axis == 0 ? v.x : v.y; };
  if (RectTransform* fill = _fillRect.get()) {
    Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
    // At n 0.25 from right to left, the fill spans 0.75..1 and the handle sits at 0.75.
    component(amin) = reverse ? 1 - n : 0;
    component(amax) = reverse ? 1 : n;
    fill->SetAnchorMin(amin);
    fill->SetAnchorMax(amax);
  }
  if (RectTransform* handle = _handleRect.get()) {
    Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
    component(amin) = component(amax) = reverse ? 1 - n : n;
    handle->SetAnchorMin(amin);
    handle->SetAnchorMax(amax);
  }
}

void Slider::UpdateDrag(Vector2 screen) {
  // The area the value spans: the handle's or the fill's parent, else the slider itself.
  RectTransform* area = nullptr;
  // The handle's anchors are fractions of its parent, so measuring the pointer in that parent puts
  // the handle under it.
  if (RectTransform* h = _handleRect.get(); h && h->parent()) area = dynamic_cast<RectTransform*>(h->parent());
  if (!area)
    if (RectTransform* f = _fillRect.get(); f && f->parent()) area = dynamic_cast<RectTransform*>(f->parent());
  if (!area) area = RectTransform::Of(gameObject());
  if (!area) return;
  auto local = RectTransformUtility::ScreenPointToLocalPoint(area, screen);
  if (!local) return;
  Rect r = area->rect();
  bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
  float size = vertical ? r.height : r.width;
  if (size <= 0) return;
  // The rect's origin depends on its pivot, so its corner is subtracted: with x -100, width 200
  // and the pointer at -50, t is 0.25, or 0.75 after the flip below.
  float t = vertical ? (local->y - r.y) / size : (local->x - r.x) / size;
  t = std::clamp(t, 0.f, 1.f);
  if (_direction == Direction::RightToLeft || _direction == Direction::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  UpdateDrag(e.position);
}

// Without the threshold, even a small movement after the press moves the value.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
  if (!IsInteractable()) return;
  UpdateDrag(e.position);
}

}  // namespace engine
