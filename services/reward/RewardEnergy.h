#pragma once

#include "data/rules/Energy.h"

namespace Korvane::Marquet::Reward {

// The energy the town's reward offer grants.
class RewardEnergy {
public:
    RewardEnergy() = delete;

    // The energy maximum plus 50.
    static Scripts::Scenes::Common::Energy Calculate();
};

} // namespace Korvane::Marquet::Reward
