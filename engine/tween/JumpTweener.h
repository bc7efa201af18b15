#pragma once
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/tween/ValueTweener.h"

namespace engine::detail {

// Hops to an end point: x and z go straight there, y rises `power` above the straight line in each
// of `jumps` arcs. The tween's ease maps time onto the whole hop.
class JumpTweener final : public ValueTweener<Vector3> {
 public:
  JumpTweener(Transform* target, bool local, Vector3 endValue, float power, int jumps, double duration,
              bool snapping);

 protected:
  bool Read(Vector3& out) override;
  bool Write(const Vector3& value) override;
  void Apply(float eased, float raw, int64_t increments) override;

 private:
  Ref<Transform> _target;
  bool _local;
  float _power;
  int _jumps;
  bool _snapping;
};

}  // namespace engine::detail
