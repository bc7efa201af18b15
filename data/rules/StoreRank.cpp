/*
 * Adds and subtracts store ranks, with sums capped at 7 and differences held at 1 or more.
 */
#include "data/rules/StoreRank.h"

#include <algorithm>

#include "engine/core/CsMath.h"

namespace Korvane::Scripts::Scenes::Common {

// 6 plus 3 gives 7.
StoreRank StoreRank::Add(StoreRank other) const { return StoreRank(std::min(engine::CsMath::WrapAdd(_value, other._value), MaxValue)); }

// 2 minus 5 gives 1.
StoreRank StoreRank::Subtract(StoreRank other) const { return StoreRank(std::max(engine::CsMath::WrapSub(_value, other._value), MinValue)); }

} // namespace Korvane::Scripts::Scenes::Common
