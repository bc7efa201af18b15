/*
 * Turns a press into a walk at constant speed: Update converts the screen point to the world, and
 * MoveToPosition replaces the current walk with a new one.
 */
#include "collecting/battle/PlayerMover.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Input.h"

namespace Korvane::Scripts::Scenes::Dungeon::Battler::Party {

void PlayerMover::Update() {
    if (!_isControllable || !engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 screen = engine::Input::mousePosition();
    // The camera's distance from the z = 0 plane: at z -10 the depth is 10.
    const float depth = std::fabs(camera->transform()->position().z);
    MoveToPosition(camera->ScreenToWorldPoint({screen.x, screen.y, depth}));
}

void PlayerMover::MoveToPosition(engine::Vector3 world) {
    // The old walk is ended first, or two tweens would pull at the same transform.
    _tween.Kill();
    const engine::Vector3 target{world.x, world.y, 0};
    // Dividing by the speed keeps the pace equal for near and far points: 500 units take 0.5 s.
    const float distance = (target - transform()->position()).magnitude();
    _tween = engine::DOMove(transform(), target, distance / Speed).SetEase(engine::Ease::Linear).SetLink(gameObject());
}

} // namespace Korvane::Scripts::Scenes::Dungeon::Battler::Party
