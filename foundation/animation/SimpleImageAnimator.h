#pragma once

#include "engine/ui/Image.h"
#include "foundation/animation/FrameAnimator.h"

namespace Korvane::Scripts::Utility {

// Frame animation of a UI image.
class SimpleImageAnimator : public FrameAnimator<engine::Image> {};

} // namespace Korvane::Scripts::Utility
