#pragma once

#include "collecting/battle/HitPoint.h"
#include "engine/rx/ReactiveProperty.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The hit points of a soldier or a monster. Subscribers of Current see each change inside Damage
// or Heal, so a fall to 0 runs the owner's death reactions before Damage returns.
class Health : public CustomMonoBehaviour {
public:
    Health() = default;
    Health(const Health& other) : CustomMonoBehaviour(other) {}

    const engine::ReactiveProperty<HitPoint>& Current() const { return _current; }
    const engine::ReactiveProperty<HitPoint>& Max() const { return _max; }

    void Initialize(int max) { Initialize(max, max); }
    void Initialize(int max, int current);
    bool IsAlive() const { return _current.Value().Value() > 0; }
    bool IsDead() const { return !IsAlive(); }
    void Damage(int damage);
    // Adds the rate of the maximum, truncated, never past the maximum.
    void Heal(float rate);

private:
    engine::ReactiveProperty<HitPoint> _current;
    engine::ReactiveProperty<HitPoint> _max;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
