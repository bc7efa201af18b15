#pragma once

#include "engine/core/Math.h"

namespace Korvane::Scripts::Scenes::Store {

// One skip step of a speed-up tap.
struct MakingTimeSkipMessage {
    MakingTimeSkipMessage(engine::Vector2 position, int skipTime, bool isCritical)
        : Position(position), SkipTime(skipTime), IsCritical(isCritical) {}

    // Where the tap was, in world units.
    const engine::Vector2 Position;
    // Seconds skipped, already tripled when critical.
    const int SkipTime;
    const bool IsCritical;
};

} // namespace Korvane::Scripts::Scenes::Store
