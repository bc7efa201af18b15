/*
 * Computes bounded gauge changes and the gauge's fill rate.
 */
#include "data/rules/FeverPoint.h"

#include <algorithm>

#include "engine/core/CsMath.h"

namespace Korvane::Scripts::Scenes::Common {

FeverPoint FeverPoint::Add(FeverPoint other) const {
    // Caps the top only; a negative sum is kept.
    return FeverPoint(std::min(engine::CsMath::WrapAdd(_value, other._value), MaxValue));
}

FeverPoint FeverPoint::Subtract(FeverPoint other) const {
    return FeverPoint(std::max(engine::CsMath::WrapSub(_value, other._value), MinValue));
}

Rate FeverPoint::GetChargeRate() const {
    // Both sides are cast before dividing, since integer division would turn 250 / 1,000 into 0
    // instead of 0.25.
    return Rate(static_cast<float>(std::min(_value, MaxValue)) / static_cast<float>(MaxValue));
}

} // namespace Korvane::Scripts::Scenes::Common
