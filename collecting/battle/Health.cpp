#include "collecting/battle/Health.h"

#include <algorithm>

#include "engine/core/CsMath.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void Health::Initialize(int max, int current) {
    _current.SetValue(HitPoint(current));
    _max.SetValue(HitPoint(max));
}

void Health::Damage(int damage) { _current.SetValue(_current.Value().Damage(damage)); }

void Health::Heal(float rate) {
    const int max = _max.Value().Value();
    const int heal = engine::CsMath::TruncateToInt32(static_cast<double>(rate) * max);
    const HitPoint healed = _current.Value().Heal(heal);
    // A heal never lifts the hit points past the maximum; one already above stays where it is.
    _current.SetValue(HitPoint(std::max(std::min(healed.Value(), max), _current.Value().Value())));
}

} // namespace Korvane::Scripts::Scenes::Dungeon
