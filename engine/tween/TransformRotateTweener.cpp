/*
 * Turns a transform by interpolating its Euler angles. Read and Write reach the world or local
 * angles and report failure once the target is destroyed, while Change decides how far each axis
 * turns from start to end.
 */
#include "engine/tween/TransformRotateTweener.h"

#include <cmath>

namespace engine::detail {

namespace {
// The remainder keeps the sign of its input, so both sides need folding: 350 becomes -10 and -340
// becomes 20. Exactly 180 stays as it is.
float ShortestTurn(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}
}  // namespace

TransformRotateTweener::TransformRotateTweener(Transform* target, bool local, Vector3 endValue, double duration,
                                               RotateMode mode)
    : ValueTweener<Vector3>(endValue, duration), _target(target), _local(local), _mode(mode) {}

bool TransformRotateTweener::Read(Vector3& out) {
  Transform* t = _target.get();
  if (!t) return false;
  out = _local ? t->localEulerAngles() : t->eulerAngles();
  return true;
}

bool TransformRotateTweener::Write(const Vector3& value) {
  Transform* t = _target.get();
  if (!t) return false;
  if (_local) t->SetLocalEulerAngles(value);
  else t->SetEulerAngles(value);
  return true;
}

Vector3 TransformRotateTweener::Change(const Vector3& start, const Vector3& end) const {
  Vector3 d = end - start;
  // Each axis is shortened on its own; the other mode keeps the full difference.
  if (_mode == RotateMode::Fast) d = {ShortestTurn(d.x), ShortestTurn(d.y), ShortestTurn(d.z)};
  return d;
}

}  // namespace engine::detail
