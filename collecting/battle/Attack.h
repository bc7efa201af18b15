#pragma once

#include <optional>

#include "collecting/battle/AttackPower.h"
#include "collecting/battle/BattlePartyMemberParameter.h"
#include "collecting/battle/MonsterParameter.h"
#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

class AttackTarget;

// A shot in flight towards its one target.
class Attack : public CustomMonoBehaviour {
public:
    static constexpr const char* Tag = "Attack";

    enum class TargetType : int { Party = 0, Monsters = 1 };
    enum class AttackType : int { Normal = 0, Skill = 1 };

    struct Parameter {
        Attack::TargetType TargetType = Attack::TargetType::Party;
        AttackType Type = AttackType::Normal;
        AttackPower Power;
        // The soldier that fired; none for a monster's shot.
        std::optional<BattlePartyMemberParameter> PartyAttacker;
        // The monster that fired; none for a soldier's shot.
        std::optional<MonsterParameter> MonsterAttacker;
    };

    Attack() = default;
    Attack(const Attack& other) : CustomMonoBehaviour(other), _parameter(other._parameter), _target(other._target) {}

    void SetParameter(const Parameter& parameter) { _parameter = parameter; }
    void SetTarget(AttackTarget* target);
    TargetType GetTargetType() const { return _parameter.TargetType; }
    AttackType GetAttackType() const { return _parameter.Type; }
    AttackPower GetPower() const { return _parameter.Power; }
    const std::optional<BattlePartyMemberParameter>& GetPartyAttacker() const { return _parameter.PartyAttacker; }
    const std::optional<MonsterParameter>& GetMonsterAttacker() const { return _parameter.MonsterAttacker; }
    AttackTarget* GetTarget() const;

    void DisableCollider();
    void EnableCollider();

protected:
    void Awake() override;

private:
    void SetColliderEnabled(bool enabled);

    Parameter _parameter;
    // An AttackTarget; held as its base so this header needs no complete type.
    engine::Ref<engine::Component> _target;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
