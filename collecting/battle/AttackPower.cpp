/*
 * Draws a strike's actual power; repeated calls may differ, so keep the result if one hit needs it
 * twice.
 */
#include "collecting/battle/AttackPower.h"

#include <algorithm>

#include "data/rules/Random.h"
#include "engine/core/CsMath.h"

namespace Korvane::Scripts::Scenes::Dungeon {

int AttackPower::GetValue() const {
    using Common::Random;
    const float drawn = Random::MakeValueAround(static_cast<float>(_value), 0.1f, Random::Category::Common);
    return std::max(0, engine::CsMath::TruncateToInt32(drawn));
}

} // namespace Korvane::Scripts::Scenes::Dungeon
