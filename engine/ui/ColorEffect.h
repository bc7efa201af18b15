#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Lights up the picture of the Image on the same object: an additive copy of it in `color`, its
// alpha the strength, so the light keeps to the picture's shape. Code only switches it on and off
// (SetEnabled); the colour is template data.
class ColorEffect : public Component {
 public:
  ColorEffect() = default;
  ColorEffect(const ColorEffect&) = default;

  Color color() const { return _color; }
  void SetColor(Color c) { _color = c; }

 private:
  Color _color{1, 0.85f, 0.4f, 0.45f};
};

}  // namespace engine
