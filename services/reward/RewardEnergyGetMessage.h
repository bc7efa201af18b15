#pragma once

#include "data/rules/Energy.h"

namespace Korvane::Scripts::Scenes::Collecting::Messages {

// The town's reward offer was granted with this much energy.
struct RewardEnergyGetMessage {
    explicit RewardEnergyGetMessage(Common::Energy energy) : Energy(energy) {}
    const Common::Energy Energy;
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
