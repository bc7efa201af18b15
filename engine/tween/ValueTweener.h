#pragma once
#include <cstdint>

#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenerCore.h"

namespace engine::detail {

// A tween from a start value (read at the first update) to an end value, through Read and Write.
template <class T>
class ValueTweener : public TweenerCore {
 public:
  ValueTweener(T endValue, double duration) : TweenerCore(duration), _endValue(endValue) {}

  void SetRelative(bool relative) override {
    if (!_initialized && !_fromSet) _relative = relative;
  }

  // The end value becomes the start, the current value the end; the target jumps to the start now.
  void From(bool relative) override {
    if (_initialized || _fromSet || !_active) return;
    T current;
    if (!Read(current)) return;  // the first update finds the target gone and ends the tween
    _fromSet = true;
    _start = relative ? TweenMath::Add(current, _endValue) : _endValue;
    _end = current;
    if (!Write(_start)) KillFromInside();
  }

 protected:
  // Both return false when the target is gone.
  virtual bool Read(T& out) = 0;
  virtual bool Write(const T& value) = 0;
  virtual T Change(const T& start, const T& end) const { return TweenMath::Sub(end, start); }

  bool Startup() override {
    if (!_fromSet) {
      T current;
      if (!Read(current)) return false;
      _start = current;
      _end = _relative ? TweenMath::Add(current, _endValue) : _endValue;
    }
    _change = Change(_start, _end);
    return true;
  }

  // The exact end value at the end, so a tween never stops a rounding error short.
  T ValueAt(float eased, int64_t increments) const {
    if (increments == 0 && eased == 1) return _end;
    return TweenMath::Lerp(_start, _change, eased + static_cast<float>(increments));
  }

  void Apply(float eased, float /*raw*/, int64_t increments) override {
    if (!Write(ValueAt(eased, increments))) KillFromInside();
  }

  T _endValue;
  T _start{}, _end{}, _change{};
  bool _relative = false;
  bool _fromSet = false;
};

}  // namespace engine::detail
