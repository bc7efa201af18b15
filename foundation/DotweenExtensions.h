#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Graphic.h"

namespace Korvane {

// Small tween sequences the screens share.
class DotweenExtensions {
public:
    DotweenExtensions() = delete;

    // A pulse: scales to the current local scale times `relativeScale` over half the duration,
    // then back over the other half.
    static engine::Sequence DOExpand(engine::Transform* transform, float relativeScale, float duration);
    // `times` rounds of: alpha jumps to `blinkingAlpha`, a wait, alpha jumps to `baseAlpha`, the
    // same wait; the waits share the duration.
    static engine::Sequence DOBlinkForSequence(engine::Graphic* graphic, float baseAlpha, float blinkingAlpha, int times,
                                               float duration);
};

} // namespace Korvane
