/*
 * Projects the pointer's screen position onto the world plane z = 0, using the camera's distance
 * from that plane as depth: a camera at z = -10 gives 10.
 */
#include "foundation/PointerWorldPoint.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Korvane {

bool PointerWorldPoint(const engine::InputAction& pointAction, engine::Vector3& world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const auto screen = pointAction.ReadValue<engine::Vector2>();
    const float depth = std::fabs(camera->transform()->position().z);
    world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    world.z = 0;
    return true;
}

} // namespace Korvane
