#pragma once

#include "foundation/animation/CharacterAnimator.h"
#include "foundation/animation/SimpleSpriteAnimator.h"

namespace Korvane::Scripts::Scenes::Common {

// A walking character drawn by a world sprite renderer. Its idle list stays empty.
class SpriteCharacterAnimator : public CharacterAnimator<Utility::SimpleSpriteAnimator, false> {};

} // namespace Korvane::Scripts::Scenes::Common
