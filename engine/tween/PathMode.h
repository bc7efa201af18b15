#pragma once

namespace engine {

// Which plane a path is thought of in. Paths here never turn their target, so the mode does not
// change the placement; it is kept so call sites say what they mean.
enum class PathMode { Full3D, TopDown2D };

}  // namespace engine
