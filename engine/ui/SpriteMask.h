#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"

namespace engine {

// A mask shaped by a sprite, placed in the world at its transform like a sprite renderer (the
// sprite's pivot on the object's origin, pixelsPerUnit pixels per world unit). Renderers set to
// show inside it are cut to it by the renderer; worldRect() is its area.
class SpriteMask : public Component {
 public:
  SpriteMask() = default;
  SpriteMask(const SpriteMask&) = default;

  const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<const Sprite> s) { _sprite = std::move(s); }

  // The sprite's rect in the object's local space (empty without a sprite).
  Rect localRect() const;
  // Axis-aligned world bounds of that rect.
  Rect worldRect() const;

 private:
  std::shared_ptr<const Sprite> _sprite;
};

}  // namespace engine
