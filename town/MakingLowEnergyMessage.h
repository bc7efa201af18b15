#pragma once

#include "engine/core/Math.h"

namespace Korvane::Scripts::Scenes::Store {

// A crafting speed-up tap found no energy left.
struct MakingLowEnergyMessage {
    explicit MakingLowEnergyMessage(engine::Vector2 position) : Position(position) {}

    // Where the tap was, in world units.
    const engine::Vector2 Position;
};

} // namespace Korvane::Scripts::Scenes::Store
