/*
 * Runs a soldier through a battle: Initialize wires health, targets and guard messages, Appear
 * walks it in and starts the attack timer, and the timer strikes through the target selector.
 * Incoming hits pass from the attack target to Damage, which applies the guard and lowers the
 * health. When the health reaches zero, its subscription closes the targets and sends the soldier
 * off. Guarding, pausing and death do not stop the timer; they make its ticks do nothing.
 */
#include "collecting/battle/BattlePartyMember.h"

#include "collecting/battle/PartyTargetSelector.h"
#include "collecting/messages/AttackStartMessage.h"
#include "collecting/messages/GuardPressMessage.h"
#include "collecting/messages/GuardReleaseMessage.h"
#include "collecting/messages/GuardedMessage.h"
#include "collecting/battle/BattleFeedback.h"
#include "engine/core/CsMath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/MessageSystem.h"
#include "store/OnPauseMessage.h"
#include "store/OnResumeMessage.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Vibration = Utility::PlatformUtility::PlatformUtility::Vibration;

using Common::Audio::Se;
using Main::MessageSystem;
namespace Msg = Collecting::Messages;

namespace {

constexpr float EntranceDistance = 350.0f;
constexpr float WalkDistance = 720.0f;
// 720 * 1.2 = 864 units, walked to the left.
constexpr float RunAwayDistance = 720.0f * 1.2f;
// How long the start of a released guard is remembered; see BeginGuard.
constexpr float GuardResetSeconds = 0.5f;

double MonotonicNow() { return engine::Engine::Current().clock().MonotonicSeconds(); }

} // namespace

// The healing target may be null. The other parts are used without a check and must be set before
// Initialize.
void BattlePartyMember::SetParts(Attacker* attacker, AttackTarget* attackTarget, HealingTarget* healingTarget,
                                 Health* health) {
    _attacker = attacker;
    _selfAttackTarget = attackTarget;
    _selfHealingTarget = healingTarget;
    _health = health;
}

Health* BattlePartyMember::GetHealth() const { return _health.get(); }

void BattlePartyMember::Initialize(const BattlePartyMemberParameter& parameter, HitPoint currentHitPoint,
                                   PartyTargetSelector* targetSelector) {
    _parameter = parameter;
    // Comes first, because IsDead and the subscriptions below read this health.
    _health->Initialize(parameter.Hp(), currentHitPoint.Value());
    _partyTargetSelector = targetSelector;
    _isFirstAttack = true;
    // A soldier carried over dead subscribes to nothing, so no hit, heal or guard press reaches
    // it.
    if (IsDead()) {
        Deactivate();
        return;
    }
    _selfAttackTarget->OnHit().Subscribe([this](Attack* attack) { Damage(attack); }).AddTo(this);
    if (_selfHealingTarget) {
        _selfHealingTarget->OnHeal().Subscribe([this](Common::Rate rate) { Heal(rate.Value()); }).AddTo(this);
        _health->Current()
            .Subscribe([this](HitPoint hp) {
                if (!_selfHealingTarget) return;
                // A soldier can be healed only below its maximum: 30 of 50 opens the healing
                // target, 50 of 50 closes it.
                if (hp < _health->Max().Value()) _selfHealingTarget->Enable();
                else _selfHealingTarget->Disable();
            })
            .AddTo(this);
    }
    // Has to be subscribed after the healing rule above. At 0 hit points that rule opens the
    // healing target, and this one must close it afterwards.
    _health->Current()
        .Where([](HitPoint hp) { return hp.Value() <= 0; })
        .Subscribe([this](HitPoint) {
            _selfAttackTarget->Disable();
            if (_selfHealingTarget) _selfHealingTarget->Disable();
            RunAway(GetCancellationTokenOnDestroy()).Forget();
            OnDead.OnNext();
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::GuardPressMessage>()
        .Subscribe([this](const auto&) {
            // A repeated press during a guard is ignored, so OnBeginGuarding fires once per guard.
            if (IsDead() || _isGuarding) return;
            BeginGuard();
            OnBeginGuarding.OnNext();
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::GuardReleaseMessage>()
        .Subscribe([this](const auto&) {
            if (IsDead() || !_isGuarding) return;
            EndGuard();
            OnEndGuarding.OnNext();
        })
        .AddTo(this);
    MessageSystem::Receive<Store::OnPauseMessage>().Subscribe([this](const auto&) { _isPaused = true; }).AddTo(this);
    MessageSystem::Receive<Store::OnResumeMessage>().Subscribe([this](const auto&) { _isPaused = false; }).AddTo(this);
}

engine::Task<> BattlePartyMember::Appear(bool isFirstBattle, engine::CancellationToken token) {
    OnAppear.OnNext();
    const float moveTime = isFirstBattle ? 1.5f : 0.5f;
    // Read before the soldier is moved 350 units to the left, since this is where the walk must
    // end.
    const engine::Vector3 place = transform()->position();
    transform()->SetPosition(place - engine::Vector3{EntranceDistance, 0, 0});
    co_await engine::Delay(0.1, token);
    co_await engine::AwaitTween(
        engine::DOMove(transform(), place, moveTime).SetEase(engine::Ease::Linear).SetLink(gameObject()), token);
    // The first battle takes 0.1 + 1.5 + 0.5 = 2.1 s from here to the attack timer, later ones 0.1
    // + 0.5 = 0.6 s.
    if (isFirstBattle) co_await engine::Delay(0.5, token);
    OnStartBattle.OnNext();
    StartAttack();
    MessageSystem::Publish(Msg::AttackStartMessage::Create());
}

void BattlePartyMember::StartAttack() {
    // Drops a timer that is still running, or the soldier would strike on two timers at once.
    _attackDisposable.Dispose();
    // The Attack badge's early first strike: the front queue at once, each further queue 0.2 s later.
    _attackDisposable = engine::Timer(_queueNo * 0.2, _parameter.AttackInterval)
                            .Subscribe([this](int64_t) {
                                // A tick that falls into a guard or a pause is lost, not saved up;
                                // the next chance is one AttackInterval later.
                                if (IsDead() || _isPaused || _isGuarding) return;
                                AttackToMonster();
                            })
                            .AddTo(this);
}

void BattlePartyMember::AttackToMonster() {
    // Without a target nothing is used up: IsFirstAttack stays true and OnAttack does not fire.
    if (!_partyTargetSelector || !_partyTargetSelector->HasTarget()) return;
    // Cleared before OnAttack, so its listeners already read false during the first strike.
    _isFirstAttack = false;
    OnAttack.OnNext();
    AttackTarget* target = _partyTargetSelector->SelectTarget();
    Attack::Parameter parameter;
    parameter.TargetType = Attack::TargetType::Monsters;
    parameter.Type = Attack::AttackType::Normal;
    parameter.Power = AttackPower(_parameter.AttackPower());
    parameter.PartyAttacker = _parameter;
    _attacker->Attack(target, parameter);
    switch (_parameter.SoldierId()) {
        case 1: BattleFeedback::PlaySe(Se::SoldierAttack1, 0.6f); break;
        case 2: BattleFeedback::PlaySe(Se::SoldierAttack2, 0.6f); break;
        case 3: BattleFeedback::PlaySe(Se::SoldierAttack3, 0.6f); break;
        default: BattleFeedback::PlaySe(Se::SoldierAttack1, 0.6f); break;
    }
}

void BattlePartyMember::Damage(Attack* attack) {
    if (_disableDamage) return;
    // Raised before the guard is applied, so listeners get the attack with its full power.
    OnDamage.OnNext(attack);
    int damage = attack->GetPower().GetValue();
    if (_isGuarding) {
        const float rate = GetGuardDamageRate();
        OnGuard.OnNext();
        MessageSystem::Publish(Msg::GuardedMessage::Create());
        // Fractions are cut off. A late guard turns 25 into 7.5 and then 7; it turns 3 into 0.9
        // and then 0, which sounds and shakes like a perfect guard.
        damage = engine::CsMath::TruncateToInt32(static_cast<double>(rate) * damage);
        BattleFeedback::PlaySe(Se::Guard, 0.8f, damage == 0 ? 2.0f : 1.0f);
        BattleFeedback::VibrateIfEnabled(damage == 0 ? Vibration::Middle : Vibration::Low);
    } else {
        BattleFeedback::PlaySe(Se::Damage, 0.6f);
    }
    _health->Damage(damage);
}

void BattlePartyMember::Heal(float rate) {
    // Healing never brings a dead soldier back.
    if (!IsDead()) _health->Heal(rate);
}

float BattlePartyMember::GetGuardDamageRate() const {
    if (!_isGuarding) return 1.0f;
    // Measured on the monotonic clock: neither game speed nor a changed wall clock moves the window.
    // A tiny margin keeps a hit exactly at the window's end inside it despite float steps.
    const double elapsed = _guardStartTime ? MonotonicNow() - *_guardStartTime : 0.0;
    // A hit 0.1 s into the guard gives 0, one at 0.25 s gives 0.3.
    return elapsed <= PerfectGuardSeconds + 1e-6 ? 0.0f : LateGuardRate;
}

void BattlePartyMember::BeginGuard() {
    _isGuarding = true;
    // Stops a reset left from the last release. If it fired during this guard, the start time
    // would be lost, the elapsed time would read 0 and each later hit would count as perfect.
    _guardTimeResetDisposable.Dispose();
    // A quick new press keeps the old start, so tapping cannot renew the perfect window. Pressed
    // at 10.0 s, released at 10.2 and pressed at 10.4, the guard is already 0.4 s old and lets 0.3
    // of the damage through.
    if (!_guardStartTime) _guardStartTime = MonotonicNow();
}

void BattlePartyMember::EndGuard() {
    _isGuarding = false;
    _guardTimeResetDisposable.Dispose();
    _guardTimeResetDisposable =
        engine::Timer(GuardResetSeconds).Subscribe([this](int64_t) { _guardStartTime.reset(); }).AddTo(this);
}

engine::Task<> BattlePartyMember::RunAway(engine::CancellationToken token) {
    // Leaves its place but keeps its world position, so the run starts where the soldier stands
    // and no longer follows the parent.
    gameObject()->SetParent(nullptr, true);
    co_await engine::AwaitTween(engine::DOMoveX(transform(), -RunAwayDistance, 0.8f)
                                    .SetRelative()
                                    .SetEase(engine::Ease::Linear)
                                    .SetLink(gameObject()),
                                token);
    Deactivate();
}

engine::Task<> BattlePartyMember::MoveToNext(engine::CancellationToken token) {
    OnMoveToNext.OnNext();
    co_await engine::AwaitTween(
        engine::DOMoveX(transform(), WalkDistance, 0.8f).SetRelative().SetEase(engine::Ease::Linear).SetLink(gameObject()),
        token);
}

bool BattlePartyMember::IsDead() const { return _health->IsDead(); }

void BattlePartyMember::SetQueueNo(int queueNo) {
    // Stored before the event, so a listener that calls GetQueueNo gets the new number.
    _queueNo = queueNo;
    OnQueueNoDecided.OnNext(queueNo);
}

HitPoint BattlePartyMember::GetHitPoint() const { return _health->Current().Value(); }

} // namespace Korvane::Scripts::Scenes::Dungeon
