/*
 * Adds and subtracts energy, holding results within the bounds.
 */
#include "data/rules/Energy.h"

#include <algorithm>

#include "engine/core/CsMath.h"

namespace Korvane::Scripts::Scenes::Common {

Energy Energy::Add(Energy energy) const {
    // Two valid operands sum to at most 19,998, far from overflow; 9,990 + 20 becomes 9,999.
    return Energy(std::min(engine::CsMath::WrapAdd(_value, energy._value), MaxValue));
}

Energy Energy::Subtract(Energy energy) const {
    return Energy(std::max(engine::CsMath::WrapSub(_value, energy._value), MinValue));
}

} // namespace Korvane::Scripts::Scenes::Common
