#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making {

// How many skip steps a speed-up tap buys: taps close together make a streak that grows the
// cost by one every third tap, from 1 up to 5.
class EnergyCostCalculator {
public:
    // A gap at least this long between taps ends a streak.
    static engine::TimeSpan ResetInterval() { return engine::TimeSpan::FromSeconds(1); }
    static constexpr int MaxCost = 5;

    // Reads the local clock and counts the tap into the streak.
    int GetCostOnTap();

private:
    engine::DateTime _lastTapDate = engine::DateTime::MinValue();
    int _sequentialTapCount = 0;
};

} // namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making
