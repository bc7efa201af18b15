#pragma once
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, shown by a fill rect (stretched from the left edge of
// its parent to the value) and an optional handle (anchored at the value). The value is always
// clamped (NaN reads as the minimum); with minValue == maxValue it is that value, the normalised
// value is 0, and that is reported once. While interactable, a press on the slider sets the
// value under the pointer and dragging follows it.
class Slider : public Selectable,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Slider() = default;
  Slider(const Slider&) = default;

  float minValue() const { return _min; }
  void SetMinValue(float v);
  float maxValue() const { return _max; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool on);
  Direction direction() const { return _direction; }
  void SetDirection(Direction d);

  float value() const { return _value; }
  // Clamps, updates the visuals and raises onValueChanged when the value changed.
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  RectTransform* fillRect() const { return _fillRect.get(); }
  void SetFillRect(RectTransform* rt);
  RectTransform* handleRect() const { return _handleRect.get(); }
  void SetHandleRect(RectTransform* rt);

  UiEvent<float> onValueChanged;

  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void CheckRange() const;
  void UpdateVisuals();
  void UpdateDrag(Vector2 screen);

  float _min = 0, _max = 1, _value = 0;
  bool _wholeNumbers = false;
  Direction _direction = Direction::LeftToRight;
  Ref<RectTransform> _fillRect;
  Ref<RectTransform> _handleRect;
};

}  // namespace engine
