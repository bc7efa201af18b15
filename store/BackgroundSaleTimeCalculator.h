#pragma once

#include "engine/core/TimeSpan.h"

namespace Korvane::Scripts::Scenes::Store {

// How long the selling tables take to sell out while the player is away.
class BackgroundSaleTimeCalculator {
public:
    BackgroundSaleTimeCalculator() = delete;

    // Per selling table: the background interval x (count-to-sell left + the item's count-to-sell
    // x units). That is one full count more than the visits that sell the last unit; the start
    // and the sold-out notice use this longer time.
    static engine::TimeSpan Calculate();
};

} // namespace Korvane::Scripts::Scenes::Store
