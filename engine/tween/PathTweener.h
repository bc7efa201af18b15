#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/TweenerCore.h"

namespace engine::detail {

// Moves along cubic Bézier segments at an even speed: the eased progress is a share of the path's
// length, measured on `resolution` samples per segment when the tween starts.
class PathTweener final : public TweenerCore {
 public:
  PathTweener(Transform* target, bool local, std::vector<Vector3> points, double duration, int resolution);

 protected:
  bool Startup() override;
  void Apply(float eased, float raw, int64_t increments) override;

 private:
  struct Segment {
    Vector3 p0, c1, c2, p1;
    Vector3 At(float u) const;
  };
  Vector3 PointAtDistance(float distance) const;

  Ref<Transform> _target;
  bool _local;
  std::vector<Vector3> _points;
  int _resolution;
  Vector3 _start{}, _end{};
  std::vector<Segment> _segments;
  std::vector<float> _lengths;  // path length at each sample; sample k lies at segment k / resolution
};

}  // namespace engine::detail
