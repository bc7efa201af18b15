/*
 * Computes the circle's world centre, radius and bounding square, using the local values when
 * there is no transform.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

WorldShape2D CircleCollider2D::WorldShape() const {
  WorldShape2D s;
  s.kind = WorldShape2D::Kind::Circle;
  const Transform* t = transform();
  Vector2 o = offset();
  if (t) {
    Vector3 c = t->TransformPoint({o.x, o.y, 0});
    Vector3 scale = t->lossyScale();
    s.center = {c.x, c.y};
    // Absolute values keep a mirrored circle's radius positive: radius 0.5 at scale (2, -3) gives
    // 1.5.
    s.radius = _radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  } else {
    s.center = o;
    s.radius = _radius;
  }
  s.bounds = {s.center.x - s.radius, s.center.y - s.radius, 2 * s.radius, 2 * s.radius};
  return s;
}

}  // namespace engine
