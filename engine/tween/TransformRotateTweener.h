/*
 * Declares a tweener that feeds a transform's angles to the shared value interpolation and
 * replaces the plain difference between start and end with one that depends on the rotate mode.
 */
#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/ValueTweener.h"

namespace engine::detail {

// Euler angles of a transform, world or local.
class TransformRotateTweener final : public ValueTweener<Vector3> {
 public:
  TransformRotateTweener(Transform* target, bool local, Vector3 endValue, double duration, RotateMode mode);

 protected:
  bool Read(Vector3& out) override;
  bool Write(const Vector3& value) override;
  Vector3 Change(const Vector3& start, const Vector3& end) const override;

 private:
  Ref<Transform> _target;
  bool _local;
  RotateMode _mode;
};

}  // namespace engine::detail
