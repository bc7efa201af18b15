#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/TweenerCore.h"

namespace engine::detail {

// Shakes the local position in the plane around where it was at the first update, and ends there.
// The tween's ease shapes each stroke; with fadeOut the strokes shrink and slow down.
class ShakeTweener final : public TweenerCore {
 public:
  ShakeTweener(Transform* target, double duration, float strength, int vibrato, float randomness, bool snapping,
               bool fadeOut);

 protected:
  bool Startup() override;
  void Apply(float eased, float raw, int64_t increments) override;

 private:
  Ref<Transform> _target;
  float _strength;
  int _vibrato;
  float _randomness;
  bool _snapping;
  bool _fadeOut;
  Vector3 _start{};
  std::vector<Vector3> _offsets;  // where each stroke ends; the last is zero
  std::vector<float> _ends;       // share of the duration at which each stroke ends
};

}  // namespace engine::detail
