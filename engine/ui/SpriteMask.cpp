/*
 * Works out the area a sprite covers, first in local units from its pixel size and pivot, then as
 * a box around its transformed corners.
 */
#include "engine/ui/SpriteMask.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Rect SpriteMask::localRect() const {
  if (!_sprite) return {};
  float ppu = _sprite->pixelsPerUnit() > 0 ? _sprite->pixelsPerUnit() : 1.f;
  float w = static_cast<float>(_sprite->width()) / ppu, h = static_cast<float>(_sprite->height()) / ppu;
  Vector2 p = _sprite->pivot();
  // A 200x100 sprite at 100 pixels per unit with a centred pivot gives {-1, -0.5, 2, 1}.
  return {-p.x * w, -p.y * h, w, h};
}

Rect SpriteMask::worldRect() const {
  Rect r = localRect();
  const Transform* t = transform();
  if (!t) return r;
  Affine2D m = t->localToWorldMatrix();
  // Under rotation any corner can be the outermost, so all four are transformed.
  Vector3 c[4] = {m.MultiplyPoint({r.xMin(), r.yMin(), 0}), m.MultiplyPoint({r.xMin(), r.yMax(), 0}),
                  m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMin(), 0})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
