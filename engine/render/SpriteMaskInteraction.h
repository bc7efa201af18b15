#pragma once

namespace engine {

// How a sprite renderer relates to sprite masks.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

}  // namespace engine
