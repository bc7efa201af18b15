#pragma once

namespace engine {

// How a sprite renderer fills its area; only whole sprites are drawn.
enum class SpriteDrawMode { Simple = 0 };

}  // namespace engine
