/*
 * Turns a ratio into a whole percent, caps sums at 1 and holds differences at 0 or more.
 */
#include "data/rules/Rate.h"

#include <algorithm>

#include "engine/core/CsMath.h"

namespace Korvane::Scripts::Scenes::Common {

int Rate::Percent() const {
    // Rounding the product to float comes before the truncation: 0.29f gives 29 here, while its
    // exact product would give 28.
    const float product = _value * 100.0f;
    return engine::CsMath::SaturatingToInt32(static_cast<double>(product));
}

Rate Rate::Add(Rate rate) const { return Rate(std::min(_value + rate._value, Max)); }

Rate Rate::Subtract(Rate rate) const { return Rate(std::max(_value - rate._value, Min)); }

} // namespace Korvane::Scripts::Scenes::Common
