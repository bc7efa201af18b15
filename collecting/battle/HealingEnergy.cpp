/*
 * Sums in 64 bits before clamping, so a huge value can't overflow: 98 + 5 gives 100.
 */
#include "collecting/battle/HealingEnergy.h"

#include <algorithm>
#include <cstdint>

namespace Korvane::Scripts::Scenes::Dungeon {

void HealingEnergy::Add(int value) {
    _energy.SetValue(static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(_energy.Value()) + value, Min, Max)));
}

} // namespace Korvane::Scripts::Scenes::Dungeon
