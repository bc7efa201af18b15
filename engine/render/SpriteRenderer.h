#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteDrawMode.h"
#include "engine/render/SpriteMaskInteraction.h"

namespace engine {

// Draws a sprite in the world at its transform: the sprite's pivot sits on the object's origin
// and it spans its pixel size over pixelsPerUnit world units. Nothing is drawn without a sprite.
// Flips mirror the picture about the pivot. The drawn colour is color() times the material's
// "_Color"; the material's main texture offset scrolls the picture (repeating).
//
// Shown only inside a sprite mask (VisibleInsideMask), the renderer takes the shape of the
// nearest SpriteMask on its object or above it: the mask's picture is drawn in this renderer's
// colour, cut to this renderer's own area, which is what a colour patch laid over a masked
// outline looks like. Without such a mask nothing is drawn. VisibleOutsideMask draws as None.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer&) = default;

  const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<const Sprite> s) { _sprite = std::move(s); }
  Color color() const { return _color; }
  void SetColor(Color c) { _color = c; }
  bool flipX() const { return _flipX; }
  void SetFlipX(bool f) { _flipX = f; }
  bool flipY() const { return _flipY; }
  void SetFlipY(bool f) { _flipY = f; }
  SpriteDrawMode drawMode() const { return _drawMode; }
  void SetDrawMode(SpriteDrawMode m) { _drawMode = m; }
  SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
  void SetMaskInteraction(SpriteMaskInteraction m) { _maskInteraction = m; }
  // The sprite's size in world units (zero without a sprite).
  Vector2 size() const;

  // The sprite's area in the object's local space, before flips (empty without a sprite).
  Rect localRect() const;

  void AppendDrawCommands(DrawList& list, const Affine2D& worldToScreen, const Material& material) const override;

 private:
  std::shared_ptr<const Sprite> _sprite;
  Color _color = Color::white();
  bool _flipX = false;
  bool _flipY = false;
  SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
  SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace engine
