/*
 * Names the character states, whose values index CharacterAnimator's array of lists.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Common {

enum class CharacterAnimatorState { Idle = 0, WalkUp = 1, WalkDown = 2, WalkLeft = 3, WalkRight = 4 };

} // namespace Korvane::Scripts::Scenes::Common
