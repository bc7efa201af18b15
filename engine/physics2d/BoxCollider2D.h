#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on offset, turned and scaled with the transform.
class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  BoxCollider2D(const BoxCollider2D&) = default;

  Vector2 size() const { return _size; }
  void SetSize(Vector2 s) { _size = {s.x < 0 ? 0 : s.x, s.y < 0 ? 0 : s.y}; }

  WorldShape2D WorldShape() const override;

 private:
  Vector2 _size{1, 1};
};

}  // namespace engine
