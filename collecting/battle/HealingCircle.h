#pragma once

#include <vector>

#include "collecting/battle/HealingEnergy.h"
#include "collecting/battle/HealingTarget.h"
#include "engine/physics2d/ITriggerHandler2D.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// A trigger area that heals the soldiers standing in it from the healing energy, every 0.1 s.
class HealingCircle : public CustomMonoBehaviour, public engine::ITriggerHandler2D {
public:
    static constexpr float HealInterval = 0.1f;
    static constexpr float HealRate = 0.05f;

    HealingCircle() = default;
    HealingCircle(const HealingCircle& other)
        : CustomMonoBehaviour(other), engine::ITriggerHandler2D(other), _healingEnergy(other._healingEnergy) {}

    void SetHealingEnergy(HealingEnergy* energy) { _healingEnergy = energy; }
    void AddHealingPower(int power) { _healingPower += power; }
    int TargetCount() const;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Awake() override;

private:
    void HealIfPossible();

    engine::Ref<HealingEnergy> _healingEnergy;
    int _healingPower = 0;
    // Refs: an entry whose object is destroyed reads as gone.
    std::vector<engine::Ref<HealingTarget>> _healingTargets;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
