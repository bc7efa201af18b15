#pragma once

namespace engine {

// Fast takes the shortest way to the end angle (at most 180 degrees per axis); FastBeyond360 turns
// through the whole difference, so +360 is a full turn.
enum class RotateMode { Fast, FastBeyond360 };

}  // namespace engine
