#pragma once

#include <string>
#include <vector>

#include "collecting/battle/Attack.h"
#include "data/master/types/MonsterAttackEffect.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

class AttackTarget;

// Fires the shots of a soldier or a monster; a boss fires its dungeon's pattern.
class Attacker : public CustomMonoBehaviour {
public:
    static constexpr float NormalSpeed = 500.0f;

    Attacker() = default;
    explicit Attacker(std::string attackPrefabPath) : _attackPrefabPath(std::move(attackPrefabPath)) {}
    Attacker(const Attacker& other) = default;

    // The shot template of a monster's effect; a boss effect makes a boss attacker.
    void SetupMonsterAttackPrefab(MasterData::Types::MonsterAttackEffect effect);
    bool IsBoss() const { return _isBoss; }

    void Attack(const std::vector<AttackTarget*>& targets, const Dungeon::Attack::Parameter& parameter);
    void Attack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter);

    void BossAttack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter);
    void NormalAttack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter, float speed);
    void StoneAttack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter);
    void MagicCircleAttack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter);
    void FireBreathAttack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter);
    void LaserAttack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter);

private:
    // A shot of the template at `start`, a child of this attacker, aimed at the target.
    Dungeon::Attack* CreateShot(engine::Vector3 start, AttackTarget* target, const Dungeon::Attack::Parameter& parameter);

    std::string _attackPrefabPath;
    bool _isBoss = false;
    MasterData::Types::MonsterAttackEffect _monsterAttackEffect{};
};

} // namespace Korvane::Scripts::Scenes::Dungeon
