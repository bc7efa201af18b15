#pragma once
#include "engine/core/Math.h"

namespace engine {

// A vertex of a triangle-list draw command: screen pixels (origin top-left, y down), texture
// coordinates (origin top-left) and a colour.
struct DrawVertex {
  Vector2 position;
  Vector2 uv;
  Color color = Color::white();
};

}  // namespace engine
