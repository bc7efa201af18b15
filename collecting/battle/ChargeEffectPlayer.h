/*
 * Holds the timing and the parts of a monster's charge effect. The parts have to be set before
 * Awake, which places the template and subscribes to the monster.
 */
#pragma once

#include "collecting/battle/Attacker.h"
#include "collecting/battle/Monster.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// Three sparks shrinking into a monster's hand while it charges a shot.
class ChargeEffectPlayer : public CustomMonoBehaviour {
public:
    static constexpr int SparkCount = 3;
    // Shorter than SparkSeconds, so sparks overlap: they start at 0, 0.2 and 0.4 seconds, and the
    // last is gone at about 0.75.
    static constexpr float SparkInterval = 0.2f;
    static constexpr float SparkSeconds = 0.35f;

    ChargeEffectPlayer() = default;
    ChargeEffectPlayer(const ChargeEffectPlayer& other)
        : CustomMonoBehaviour(other), _monster(other._monster), _effect(other._effect), _attacker(other._attacker) {}

    void SetParts(Monster* monster, engine::GameObject* effect, Attacker* attacker);

protected:
    void Awake() override;

private:
    engine::Task<> PlayCharge(engine::CancellationToken token);

    engine::Ref<Monster> _monster;
    engine::Ref<engine::GameObject> _effect;
    engine::Ref<Attacker> _attacker;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
