#pragma once

#include "engine/core/Math.h"
#include "engine/ui/InputAction.h"

namespace Korvane {

// Where the pointer of a "Point" action lies on the world's plane z = 0, seen through the main
// camera; false without a camera.
bool PointerWorldPoint(const engine::InputAction& pointAction, engine::Vector3& world);

} // namespace Korvane
