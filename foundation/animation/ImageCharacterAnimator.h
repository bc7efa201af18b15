#pragma once

#include "foundation/animation/CharacterAnimator.h"
#include "foundation/animation/SimpleImageAnimator.h"

namespace Korvane::Scripts::Scenes::Common {

// A walking character drawn by a UI image; a character's idle list is its first down frame.
class ImageCharacterAnimator : public CharacterAnimator<Utility::SimpleImageAnimator, true> {};

} // namespace Korvane::Scripts::Scenes::Common
