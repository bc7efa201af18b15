/*
 * Tweens a transform's position, local position or local scale, optionally on some axes only. Read
 * supplies the whole vector; Write merges the new value with the current one by the axis mask,
 * then rounds and stores it. Both fail once the target is destroyed.
 */
#include "engine/tween/TransformVectorTweener.h"

namespace engine::detail {

TransformVectorTweener::TransformVectorTweener(Transform* target, Property property, Vector3 endValue,
                                               double duration, uint8_t axes, bool snapping)
    : ValueTweener<Vector3>(endValue, duration),
      _target(target),
      _property(property),
      _axes(axes),
      _snapping(snapping) {}

Vector3 TransformVectorTweener::Get(const Transform& t) const {
  switch (_property) {
    case Property::Position:
      return t.position();
    case Property::LocalPosition:
      return t.localPosition();
    case Property::LocalScale:
      return t.localScale();
  }
  return {};
}

bool TransformVectorTweener::Read(Vector3& out) {
  Transform* t = _target.get();
  if (!t) return false;
  out = Get(*t);
  return true;
}

bool TransformVectorTweener::Write(const Vector3& value) {
  Transform* t = _target.get();
  if (!t) return false;
  Vector3 v = value;
  // Masked-out axes are read again at every write rather than taken from the start, so separate x
  // and y tweens can run on one transform together. With only x in the mask, (5, 0, 0) over a
  // current (1, 2, 3) gives (5, 2, 3).
  if (_axes != kAllAxes) {
    Vector3 current = Get(*t);
    if (!(_axes & kAxisX)) v.x = current.x;
    if (!(_axes & kAxisY)) v.y = current.y;
    if (!(_axes & kAxisZ)) v.z = current.z;
  }
  if (_snapping) v = TweenMath::Round(v);
  switch (_property) {
    case Property::Position:
      t->SetPosition(v);
      break;
    case Property::LocalPosition:
      t->SetLocalPosition(v);
      break;
    case Property::LocalScale:
      t->SetLocalScale(v);
      break;
  }
  return true;
}

}  // namespace engine::detail
