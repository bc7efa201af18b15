#pragma once
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/tween/ValueTweener.h"

namespace engine::detail {

// Moves and scales of a transform. With an axis mask, only those axes move and the others are read
// back each time, so a tween of x and another of y can run on one object together.
class TransformVectorTweener final : public ValueTweener<Vector3> {
 public:
  enum class Property : uint8_t { Position, LocalPosition, LocalScale };
  static constexpr uint8_t kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAllAxes = 7;

  TransformVectorTweener(Transform* target, Property property, Vector3 endValue, double duration,
                         uint8_t axes = kAllAxes, bool snapping = false);

 protected:
  bool Read(Vector3& out) override;
  bool Write(const Vector3& value) override;

 private:
  Vector3 Get(const Transform& t) const;
  Ref<Transform> _target;
  Property _property;
  uint8_t _axes;
  bool _snapping;
};

}  // namespace engine::detail
