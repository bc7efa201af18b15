#pragma once

#include "engine/render/SpriteRenderer.h"
#include "foundation/animation/FrameAnimator.h"

namespace Korvane::Scripts::Utility {

// Frame animation of a world sprite renderer.
class SimpleSpriteAnimator : public FrameAnimator<engine::SpriteRenderer> {
public:
    bool IsPlaying() const { return state() == State::Playing; }
};

} // namespace Korvane::Scripts::Utility
