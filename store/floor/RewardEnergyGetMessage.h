#pragma once

#include "data/rules/Energy.h"

namespace Korvane::Scripts::Scenes::Store::Energys {

// The player accepted the town's energy reward: this much energy is on its way to the gauge.
struct RewardEnergyGetMessage {
    static RewardEnergyGetMessage Create(Common::Energy energy) { return RewardEnergyGetMessage{energy}; }
    Common::Energy Energy;
};

} // namespace Korvane::Scripts::Scenes::Store::Energys
