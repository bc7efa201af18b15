#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawMath.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
  if (!_sprite) return Vector2::zero();
  const float ppu = _sprite->pixelsPerUnit() > 0 ? _sprite->pixelsPerUnit() : 1.f;
  return {static_cast<float>(_sprite->width()) / ppu, static_cast<float>(_sprite->height()) / ppu};
}

Rect SpriteRenderer::localRect() const {
  if (!_sprite) return {};
  const Vector2 s = size();
  const Vector2 pivot = _sprite->pivot();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::AppendDrawCommands(DrawList& list, const Affine2D& worldToScreen, const Material& material) const {
  if (!_sprite) return;
  const Color tint = _color * material.color();
  if (tint.a <= 0) return;
  // Flips mirror the quad about the pivot (the object's origin).
  Affine2D flip{_flipX ? -1.f : 1.f, 0, 0, _flipY ? -1.f : 1.f, 0, 0, 0};
  const Affine2D m = worldToScreen * transform()->localToWorldMatrix() * flip;
  DrawCommand cmd;
  drawmath::MapRect(m, localRect(), cmd.corners);
  if (drawmath::OffScreen(cmd.corners, static_cast<float>(list.width), static_cast<float>(list.height))) return;
  drawmath::ScrolledUvs(material.mainTextureOffset(), cmd.uvs);
  cmd.sprite = _sprite.get();
  cmd.color = tint;
  cmd.source = this;
  list.commands.push_back(cmd);
}

}  // namespace engine
