#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A circle around offset; its radius scales with the larger of the transform's x and y scale.
class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  CircleCollider2D(const CircleCollider2D&) = default;

  float radius() const { return _radius; }
  void SetRadius(float r) { _radius = r < 0 ? 0 : r; }

  WorldShape2D WorldShape() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
