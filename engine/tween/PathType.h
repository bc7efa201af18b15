#pragma once

namespace engine {

// CubicBezier: the points come in threes: a segment's end point, then the control point near the
// segment's start, then the one near its end. Each segment starts where the previous one ended (the
// first one at the target's position when the tween starts).
enum class PathType { CubicBezier };

}  // namespace engine
