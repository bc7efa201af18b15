#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// Point queries over the enabled colliders of the current run, triggers included, at their
// current world placement.
class Physics2D {
 public:
  // The collider at a world point, or null: the lowest z first, then the earliest registered.
  static Collider2D* OverlapPoint(Vector2 point);
  // Every collider at a world point, in the same order.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
};

}  // namespace engine
