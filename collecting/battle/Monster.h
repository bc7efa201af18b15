/*
 * Holds the state of one monster and the subjects that announce what happens to it. The calls have
 * an order: the parts come first, then Initialize, then Appear, which starts the attack timer
 * itself. Poses and effects need only subscribe to the subjects, so the monster doesn't know them.
 */
#pragma once

#include "collecting/battle/Attack.h"
#include "collecting/battle/AttackTarget.h"
#include "collecting/battle/Attacker.h"
#include "collecting/battle/Health.h"
#include "collecting/battle/MonsterParameter.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// Only a pointer to it is held here, so the declaration is enough.
class MonsterTargetSelector;

// One monster of one battle: charges and strikes on its own timer, takes the soldiers' hits and
// drops items on each of them.
class Monster : public CustomMonoBehaviour {
public:
    static constexpr float ChargeSeconds = 0.5f;

    Monster() = default;
    // Only the parts are taken over. Subscribers, parameter, timer and flags start fresh, so a
    // copy needs its own Initialize.
    Monster(const Monster& other)
        : CustomMonoBehaviour(other), _attacker(other._attacker), _selfAttackTarget(other._selfAttackTarget),
          _health(other._health) {}

    void SetParts(Attacker* attacker, AttackTarget* attackTarget, Health* health);

    // OnCharge precedes OnAttack by ChargeSeconds; a strike without a target raises neither.
    engine::Subject<engine::Unit> OnAppear, OnStartBattle, OnCharge, OnAttack;
    // Raised before the health is lowered, so listeners still see the old value.
    engine::Subject<Attack*> OnDamage;
    engine::Subject<engine::Unit> OnDead;
    engine::Subject<int> OnSpawnItem;

    void Initialize(const MonsterParameter& parameter, MonsterTargetSelector* targetSelector);
    engine::Task<> Appear(bool isFirstBattle, engine::CancellationToken token);
    void DisableDamage() { _disableDamage = true; }
    // Needs the health to be set.
    bool IsDead() const { return _health->IsDead(); }
    const MonsterParameter& GetParameter() const { return _parameter; }
    Health* GetHealth() const { return _health.get(); }
    AttackTarget* GetAttackTarget() const { return _selfAttackTarget.get(); }

    void StartAttack();
    engine::Task<> AttackToParty(engine::CancellationToken token);
    void Damage(Attack* attack);
    void SpawnItem(bool isCritical);
    static int CalcNormalDropItemNumber() { return 1; }
    int CalcDeadDropItemNumber() const;
    // Items of one hit: base × the truncated multiplier, × 1.5 rounded up when critical.
    static int DropCount(int base, float multiplier, bool isCritical);

private:
    engine::Ref<Attacker> _attacker;
    engine::Ref<AttackTarget> _selfAttackTarget;
    engine::Ref<Health> _health;
    MonsterParameter _parameter;
    // Not owned; while it is null, AttackToParty ends before the charge.
    MonsterTargetSelector* _targetSelector = nullptr;
    engine::Disposable _attackDisposable;
    bool _disableDamage = false;
    // Holds back new charges only; one already begun still strikes.
    bool _isPaused = false;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
