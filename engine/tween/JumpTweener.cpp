/*
 * Moves a transform along a chain of parabolic arcs. Apply builds a point from the start value and
 * the change, then hands it to Write, which rounds it if asked and stores it. Once the target is
 * gone Write fails and Apply kills the tween.
 */
#include "engine/tween/JumpTweener.h"

#include <cmath>

namespace engine::detail {

JumpTweener::JumpTweener(Transform* target, bool local, Vector3 endValue, float power, int jumps, double duration,
                         bool snapping)
    : ValueTweener<Vector3>(endValue, duration),
      _target(target),
      _local(local),
      _power(power),
      _jumps(jumps < 1 ? 1 : jumps),
      _snapping(snapping) {}

bool JumpTweener::Read(Vector3& out) {
  Transform* t = _target.get();
  if (!t) return false;
  out = _local ? t->localPosition() : t->position();
  return true;
}

bool JumpTweener::Write(const Vector3& value) {
  Transform* t = _target.get();
  if (!t) return false;
  Vector3 v = _snapping ? TweenMath::Round(value) : value;
  if (_local) t->SetLocalPosition(v);
  else t->SetPosition(v);
  return true;
}

void JumpTweener::Apply(float eased, float /*raw*/, int64_t increments) {
  Vector3 v;
  // Lands on the exact end, free of the rounding in start plus change.
  if (increments == 0 && eased == 1) {
    v = _end;
  } else {
    const float k = eased + static_cast<float>(increments);
    v.x = _start.x + _change.x * k;
    v.z = _start.z + _change.z * k;
    // The height difference settles early (ease-out) so the last arc lands on the end height.
    v.y = _start.y + _change.y * (EvaluateEase(Ease::OutQuad, eased) + static_cast<float>(increments));
    // With 2 jumps, eased 0.25 gives arc 0.5 and phase 0.5, so 4 * 0.5 * 0.5 = 1 and y gains the
    // full power.
    float arc = eased * static_cast<float>(_jumps);
    float phase = arc - std::floor(arc);
    v.y += _power * 4 * phase * (1 - phase);
  }
  if (!Write(v)) KillFromInside();
}

}  // namespace engine::detail
