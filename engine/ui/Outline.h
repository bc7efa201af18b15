#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A glow around the picture of the Image on the same object: copies of its shape in one colour,
// pushed out by `distance` pixels of the canvas on four sides and drawn behind it. Code only
// switches it on and off (SetEnabled); colour and distance are template data.
class Outline : public Component {
 public:
  Outline() = default;
  Outline(const Outline&) = default;

  Color effectColor() const { return _effectColor; }
  void SetEffectColor(Color c) { _effectColor = c; }
  float distance() const { return _distance; }
  void SetDistance(float d) { _distance = d; }

 private:
  Color _effectColor{1, 0.9f, 0.3f, 0.9f};
  float _distance = 6;
};

}  // namespace engine
