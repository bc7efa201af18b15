#pragma once

#include "data/rules/Rate.h"
#include "engine/rx/ReactiveProperty.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The pool a healing circle pays its heals from; empty at the start of every battle.
class HealingEnergy : public CustomMonoBehaviour {
public:
    static constexpr int Max = 100;
    static constexpr int Min = 0;
    static constexpr int HealingCost = 5;

    HealingEnergy() = default;
    HealingEnergy(const HealingEnergy& other) : CustomMonoBehaviour(other) {}

    const engine::ReactiveProperty<int>& Current() const { return _energy; }
    void Add(int value);
    bool CanHeal() const { return _energy.Value() >= HealingCost; }
    // Only after CanHeal.
    void Consume() { _energy.SetValue(_energy.Value() - HealingCost); }
    Common::Rate CalculateRate() const { return Common::Rate::FromValue(static_cast<float>(_energy.Value()) / Max); }

private:
    engine::ReactiveProperty<int> _energy{0};
};

} // namespace Korvane::Scripts::Scenes::Dungeon
