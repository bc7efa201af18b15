/*
 * Does the hit-point arithmetic in 64 bits and only then clamps, so that the sum itself can't
 * overflow.
 */
#include "collecting/battle/HitPoint.h"

#include <algorithm>

namespace Korvane::Scripts::Scenes::Dungeon {

HitPoint HitPoint::Damage(int32_t damage) const {
    return HitPoint(static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(_value) - damage, MinValue)));
}

// 999,990 healed by 20 gives 999,999.
HitPoint HitPoint::Heal(int32_t heal) const {
    return HitPoint(static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(_value) + heal, MaxValue)));
}

} // namespace Korvane::Scripts::Scenes::Dungeon
