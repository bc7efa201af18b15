/*
 * Turns a sprite into at most one draw command per call. The local rectangle, built from pixel
 * size and pivot, is mapped to screen corners, and fully transparent or off-screen quads are
 * dropped. The rest is drawn either as the sprite itself or as the enclosing mask's silhouette
 * clipped to this renderer's area.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawMath.h"
#include "engine/ui/SpriteMask.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
  if (!_sprite) return Vector2::zero();
  // A pixelsPerUnit of zero or less counts as 1, which avoids dividing by zero.
  const float ppu = _sprite->pixelsPerUnit() > 0 ? _sprite->pixelsPerUnit() : 1.f;
  return {static_cast<float>(_sprite->width()) / ppu, static_cast<float>(_sprite->height()) / ppu};
}

Rect SpriteRenderer::localRect() const {
  if (!_sprite) return {};
  const Vector2 s = size();
  const Vector2 pivot = _sprite->pivot();
  // A 2 x 1 sprite with pivot (0.5, 0.5) gives {-1, -0.5, 2, 1}, which puts the pivot at the
  // origin.
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::AppendDrawCommands(DrawList& list, const Affine2D& worldToScreen, const Material& material) const {
  if (!_sprite) return;
  const Color tint = _color * material.color();
  if (tint.a <= 0) return;
  // Flips mirror the quad about the pivot (the object's origin).
  Affine2D flip{_flipX ? -1.f : 1.f, 0, 0, _flipY ? -1.f : 1.f, 0, 0, 0};
  // Applied right to left: the flip acts in local space, before the object's own transform.
  const Affine2D m = worldToScreen * drawmath::LocalToWorld(transform()) * flip;
  DrawCommand cmd;
  drawmath::MapRect(m, localRect(), cmd.corners);
  if (drawmath::OffScreen(cmd.corners, static_cast<float>(list.width), static_cast<float>(list.height))) return;
  cmd.color = tint;
  cmd.source = this;
  if (_maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
    const SpriteMask* mask = gameObject() ? gameObject()->GetComponentInParent<SpriteMask>() : nullptr;
    if (!mask || !mask->sprite() || !mask->isActiveAndEnabled()) return;
    // This renderer's area on the screen cuts the mask's silhouette, drawn in this colour.
    const auto [minX, maxX] = std::minmax({cmd.corners[0].x, cmd.corners[1].x, cmd.corners[2].x, cmd.corners[3].x});
    const auto [minY, maxY] = std::minmax({cmd.corners[0].y, cmd.corners[1].y, cmd.corners[2].y, cmd.corners[3].y});
    cmd.clipped = true;
    // The clip is the upright bounding box, so a rotated renderer is cut to its bounds. It must be
    // taken before the corners are overwritten with the mask's.
    cmd.clip = {minX, minY, maxX - minX, maxY - minY};
    drawmath::MapRect(worldToScreen * drawmath::LocalToWorld(mask->transform()), mask->localRect(), cmd.corners);
    cmd.sprite = mask->sprite().get();
    cmd.silhouette = true;
    list.commands.push_back(cmd);
    return;
  }
  drawmath::ScrolledUvs(material.mainTextureOffset(), cmd.uvs);
  cmd.sprite = _sprite.get();
  list.commands.push_back(cmd);
}

}  // namespace engine
