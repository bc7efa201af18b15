/*
 * Builds the box's world polygon by transforming its four local corners, and takes the bounds from
 * the results.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

WorldShape2D BoxCollider2D::WorldShape() const {
  WorldShape2D s;
  s.kind = WorldShape2D::Kind::Polygon;
  Vector2 o = offset(), h = _size * 0.5f;
  Vector2 local[4] = {{o.x - h.x, o.y - h.y}, {o.x - h.x, o.y + h.y}, {o.x + h.x, o.y + h.y}, {o.x + h.x, o.y - h.y}};
  const Transform* t = transform();
  Affine2D m = t ? t->localToWorldMatrix() : Affine2D{};
  // Starts inverted so the first corner sets all four limits. A 2 by 1 box turned 90 degrees gets
  // bounds 1 wide and 2 high.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (size_t i = 0; i < 4; ++i) {
    Vector3 p = m.MultiplyPoint({local[i].x, local[i].y, 0});
    s.points[i] = {p.x, p.y};
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  s.center = m.MultiplyPoint({o.x, o.y, 0});
  s.bounds = {x0, y0, x1 - x0, y1 - y0};
  return s;
}

}  // namespace engine
