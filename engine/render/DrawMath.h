#pragma once
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawCommand.h"

namespace engine::drawmath {

// Whether four screen corners lie wholly outside a width x height screen.
inline bool OffScreen(const Vector2 (&c)[4], float width, float height) {
  const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
  const float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  const float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return maxX <= 0 || maxY <= 0 || minX >= width || minY >= height;
}

// Corners (top-left, top-right, bottom-right, bottom-left) of a local rect (y up) mapped to the screen.
inline void MapRect(const Affine2D& m, const Rect& r, Vector2 (&out)[4]) {
  out[0] = m.MultiplyPoint({r.xMin(), r.yMax()});
  out[1] = m.MultiplyPoint({r.xMax(), r.yMax()});
  out[2] = m.MultiplyPoint({r.xMax(), r.yMin()});
  out[3] = m.MultiplyPoint({r.xMin(), r.yMin()});
}

// UVs of a whole picture scrolled by a texture offset (given y up, as materials hold it).
inline void ScrolledUvs(Vector2 offset, Vector2 (&uvs)[4]) {
  uvs[0] = {offset.x, -offset.y};
  uvs[1] = {1 + offset.x, -offset.y};
  uvs[2] = {1 + offset.x, 1 - offset.y};
  uvs[3] = {offset.x, 1 - offset.y};
}

// Transform::localToWorldMatrix without the trigonometry for the unturned levels, which most are:
// drawing asks for it for every renderer every frame.
inline Affine2D LocalToWorld(const Transform* t) {
  Affine2D m;
  bool first = true;
  for (; t; t = t->parent()) {
    const Vector3 p = t->localPosition(), s = t->localScale();
    const float angle = t->localEulerAngles().z;
    const Affine2D local = angle == 0 ? Affine2D{s.x, 0, 0, s.y, p.x, p.y, p.z} : Affine2D::TRS(p, angle, s);
    m = first ? local : local * m;
    first = false;
  }
  return m;
}

}  // namespace engine::drawmath
