#include "town/making/EnergyCostCalculator.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making {

int EnergyCostCalculator::GetCostOnTap() {
    const engine::DateTime now = engine::Engine::Current().clock().LocalNow();
    const engine::TimeSpan elapsed = now - _lastTapDate;
    _lastTapDate = now;
    if (elapsed >= ResetInterval()) _sequentialTapCount = 0;
    const int k = _sequentialTapCount;
    // The count stops long after the cost has reached its top, so an endless streak cannot wrap.
    if (_sequentialTapCount < 1000) _sequentialTapCount = k + 1;
    return std::clamp(k / 3 + 1, 1, MaxCost);
}

} // namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making
