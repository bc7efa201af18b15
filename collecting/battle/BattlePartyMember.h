/*
 * Holds a soldier's parts, timers and guard state together and reports what happens to it through
 * subjects. The expected order is SetParts, Initialize, then Appear, with SetQueueNo called before
 * Appear starts the attack timer, because that timer's first delay is taken from the queue number.
 */
#pragma once

#include <optional>

#include "collecting/battle/Attack.h"
#include "collecting/battle/AttackTarget.h"
#include "collecting/battle/Attacker.h"
#include "collecting/battle/HealingTarget.h"
#include "collecting/battle/Health.h"
#include "collecting/battle/BattlePartyMemberParameter.h"
#include "collecting/battle/HitPoint.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// A forward declaration is enough here, since the class keeps only a pointer.
class PartyTargetSelector;

// One soldier of one battle: enters, strikes the first living monster on its own timer, guards
// while the guard button is held, and runs off when its hit points are gone.
class BattlePartyMember : public CustomMonoBehaviour {
public:
    // The end of the window counts as inside. Hits within it do no damage, later ones are
    // multiplied by LateGuardRate.
    static constexpr float PerfectGuardSeconds = 0.1f;
    static constexpr float LateGuardRate = 0.3f;

    BattlePartyMember() = default;
    // Takes over the part references alone. Subjects, timers and guard state start fresh, so a
    // copy has no listeners of the original and needs its own Initialize.
    BattlePartyMember(const BattlePartyMember& other)
        : CustomMonoBehaviour(other), _attacker(other._attacker), _selfAttackTarget(other._selfAttackTarget),
          _selfHealingTarget(other._selfHealingTarget), _health(other._health) {}

    void SetParts(Attacker* attacker, AttackTarget* attackTarget, HealingTarget* healingTarget, Health* health);

    engine::Subject<engine::Unit> OnAppear, OnStartBattle, OnMoveToNext, OnAttack;
    engine::Subject<Attack*> OnDamage;
    // OnGuard fires for each hit taken while guarding, the Begin and End subjects once per guard.
    engine::Subject<engine::Unit> OnBeginGuarding, OnGuard, OnEndGuarding, OnDead;
    engine::Subject<int> OnQueueNoDecided;

    void Initialize(const BattlePartyMemberParameter& parameter, HitPoint currentHitPoint, PartyTargetSelector* targetSelector);
    engine::Task<> Appear(bool isFirstBattle, engine::CancellationToken token);
    engine::Task<> MoveToNext(engine::CancellationToken token);
    engine::Task<> RunAway(engine::CancellationToken token);

    void StartAttack();
    // Strikes stay off until StartAttack sets up a new timer.
    void StopAttack() { _attackDisposable.Dispose(); }
    void AttackToMonster();
    void Damage(Attack* attack);
    void Heal(float rate);

    float GetGuardDamageRate() const;
    void BeginGuard();
    void EndGuard();
    bool IsGurading() const { return _isGuarding; }

    bool IsDead() const;
    // Nothing in this class switches damage back on, so it holds for the rest of this soldier's
    // life.
    void DisableDamage() { _disableDamage = true; }
    int GetCharacterId() const { return _parameter.SoldierId(); }
    int GetMemberNo() const { return _parameter.MemberNo; }
    int GetQueueNo() const { return _queueNo; }
    void SetQueueNo(int queueNo);
    HitPoint GetHitPoint() const;
    const BattlePartyMemberParameter& GetParameter() const { return _parameter; }
    // True until the first strike that finds a target.
    bool IsFirstAttack() const { return _isFirstAttack; }
    Health* GetHealth() const;

private:
    engine::Ref<Attacker> _attacker;
    engine::Ref<AttackTarget> _selfAttackTarget;
    engine::Ref<HealingTarget> _selfHealingTarget;
    engine::Ref<Health> _health;
    BattlePartyMemberParameter _parameter;
    // A plain pointer without ownership, so the selector must outlive a soldier that may still
    // strike.
    PartyTargetSelector* _partyTargetSelector = nullptr;
    // 0 is the front queue, and each step back delays the first strike by 0.2 s.
    int _queueNo = 0;
    engine::Disposable _attackDisposable;
    bool _isFirstAttack = true;
    bool _isGuarding = false;
    // Monotonic seconds at which the current guard began; none when forgotten.
    std::optional<double> _guardStartTime;
    // The pending reset of _guardStartTime after a release; a new guard cancels it.
    engine::Disposable _guardTimeResetDisposable;
    bool _disableDamage = false;
    // Read only by the attack timer; hits and guard presses are handled during a pause as well.
    bool _isPaused = false;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
