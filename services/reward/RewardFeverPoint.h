#pragma once

#include "data/rules/FeverPoint.h"

namespace Korvane::Marquet::Reward {

// The fever points the store's reward offer grants: the whole gauge.
class RewardFeverPoint {
public:
    RewardFeverPoint() = delete;

    static int Calculate() { return Scripts::Scenes::Common::FeverPoint::RewardBonus * 2; }
};

} // namespace Korvane::Marquet::Reward
