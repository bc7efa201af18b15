/*
 * Runs a monster's fight from its entrance to its death. After the entrance a repeating timer
 * starts strikes, each of which picks its targets, charges, and then hits those that still exist.
 * Hits from soldiers arrive through the monster's own attack target, lower its health and release
 * items. The death handler hangs on the health value, so it needs no call from the damage code.
 * Each stage is announced through a subject, which is how poses and effects follow along.
 */
#include "collecting/battle/Monster.h"

#include <algorithm>
#include <cmath>

#include "collecting/CollectingSaveUtility.h"
#include "collecting/battle/BattleFeedback.h"
#include "collecting/battle/MonsterTargetSelector.h"
#include "collecting/messages/BossDefeatedMessage.h"
#include "collecting/messages/SoldierAttackHitMessage.h"
#include "engine/core/CsMath.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/MessageSystem.h"
#include "store/OnPauseMessage.h"
#include "store/OnResumeMessage.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Common::Audio::Se;
using MasterData::Types::SpawnCategory;
using Main::MessageSystem;
namespace Msg = Collecting::Messages;

void Monster::SetParts(Attacker* attacker, AttackTarget* attackTarget, Health* health) {
    _attacker = attacker;
    _selfAttackTarget = attackTarget;
    _health = health;
}

// Needs the attacker, attack target and health in place, since they are used unchecked. It adds
// subscriptions on each call, so it is meant to run once per monster.
void Monster::Initialize(const MonsterParameter& parameter, MonsterTargetSelector* targetSelector) {
    _parameter = parameter;
    _targetSelector = targetSelector;
    _health->Initialize(parameter.Hp);
    _attacker->SetupMonsterAttackPrefab(parameter.AttackEffect);
    _selfAttackTarget->OnHit().Subscribe([this](Attack* attack) { Damage(attack); }).AddTo(this);
    _health->Current()
        .Where([](HitPoint hp) { return hp.Value() <= 0; })
        .Subscribe([this](HitPoint) {
            OnDead.OnNext();
            _selfAttackTarget->Disable();
            BattleFeedback::PlaySe(Se::DefeatMonster, 0.6f);
            if (_parameter.SpawnCategory == SpawnCategory::Boss) MessageSystem::Publish(Msg::BossDefeatedMessage::Create());
        })
        .AddTo(this);
    MessageSystem::Receive<Store::OnPauseMessage>().Subscribe([this](const auto&) { _isPaused = true; }).AddTo(this);
    MessageSystem::Receive<Store::OnResumeMessage>().Subscribe([this](const auto&) { _isPaused = false; }).AddTo(this);
}

// The current position is the goal: the monster is put 300 units to the right and slides back, so
// it must be placed before this call. In a first battle the fight starts after 0.1 + 1.5 + 0.5 =
// 2.1 s, otherwise after 0.1 + 0.5 = 0.6 s.
engine::Task<> Monster::Appear(bool isFirstBattle, engine::CancellationToken token) {
    OnAppear.OnNext();
    const float moveTime = isFirstBattle ? 1.5f : 0.5f;
    const engine::Vector3 place = transform()->position();
    transform()->SetPosition(place + engine::Vector3{300, 0, 0});
    co_await engine::Delay(0.1, token);
    co_await engine::AwaitTween(
        engine::DOMove(transform(), place, moveTime).SetEase(engine::Ease::Linear).SetLink(gameObject()), token);
    if (isFirstBattle) co_await engine::Delay(0.5, token);
    OnStartBattle.OnNext();
    StartAttack();
}

void Monster::StartAttack() {
    // Ends an earlier timer, so that a second call doesn't double the strikes.
    _attackDisposable.Dispose();
    // The first tick comes early by the charge time so that the blow lands on the interval: with 3
    // s the charge starts at 2.5 s and hits at 3 s. Intervals under 0.5 s start at once.
    const double first = std::max(0.0, static_cast<double>(_parameter.AttackInterval) - ChargeSeconds);
    _attackDisposable = engine::Timer(first, _parameter.AttackInterval)
                            .Subscribe([this](int64_t) {
                                // A tick during a pause is dropped, not made up for later.
                                if (IsDead() || _isPaused) return;
                                AttackToParty(engine::CancellationToken{}).Forget();
                            })
                            .AddTo(this);
}

engine::Task<> Monster::AttackToParty(engine::CancellationToken) {
    if (!_targetSelector || !_targetSelector->HasTarget()) co_return;
    // Chosen before the charge: a target that falls meanwhile is still aimed at.
    std::vector<engine::Ref<AttackTarget>> targets;
    // Held as references, not plain pointers, because a target may be destroyed during the charge.
    for (auto* t : _targetSelector->SelectTarget(_parameter.SpawnCategory == SpawnCategory::Boss)) targets.emplace_back(t);
    Attack::Parameter parameter;
    parameter.TargetType = Attack::TargetType::Party;
    parameter.Type = Attack::AttackType::Normal;
    parameter.Power = AttackPower(_parameter.AttackPower);
    parameter.MonsterAttacker = _parameter;
    OnCharge.OnNext();
    BattleFeedback::PlaySe(Se::MonsterCharge, 0.6f);
    // The wait takes no token, so the monster may be gone when it ends; this reference tells,
    // before any member is touched.
    engine::Ref<Monster> self = this;
    // Neither death nor a pause stops the charge; only the monster's destruction does.
    co_await engine::Delay(ChargeSeconds);
    if (!self) co_return;
    std::vector<AttackTarget*> live;
    for (auto& t : targets) {
        if (t) live.push_back(t.get());
    }
    _attacker->Attack(live, parameter);
    OnAttack.OnNext();
    BattleFeedback::PlaySe(Se::SoldierAttack2, 0.6f);
}

void Monster::Damage(Attack* attack) {
    if (_disableDamage) return;
    BattleFeedback::PlaySe(Se::Damage, 0.6f);
    OnDamage.OnNext(attack);
    // An attack without a party attacker is never critical and is reported with soldier id 0.
    int damage = attack->GetPower().GetValue();
    const auto& attacker = attack->GetPartyAttacker();
    const bool critical = attacker && attacker->AdvantageMonsterType() == _parameter.MonsterType;
    // The fraction is cut off: 15 at a rate of 1.5 gives 22.
    if (critical) damage = engine::CsMath::TruncateToInt32(static_cast<double>(damage) * attacker->AdvantageAttackPowerRate());
    _health->Damage(damage);
    // Must follow the health change: the drop count depends on IsDead, so the killing hit yields
    // the larger number.
    SpawnItem(critical);
    MessageSystem::Publish(Msg::SoldierAttackHitMessage::Create(attacker ? attacker->SoldierId() : 0));
}

int Monster::CalcDeadDropItemNumber() const {
    switch (_parameter.SpawnCategory) {
        case SpawnCategory::Mob: return 6;
        case SpawnCategory::MiniBoss: return 8;
        case SpawnCategory::Boss: return 8;
        default: return 1;
    }
}

int Monster::DropCount(int base, float multiplier, bool isCritical) {
    // The multiplier loses its fraction before it is applied: base 6 at 2.5 gives 12, or 18 when
    // critical. Base 1 at 1.0 gives 2 when critical, and a multiplier below 1 gives none.
    int n = base * engine::CsMath::TruncateToInt32(multiplier);
    if (isCritical) n = engine::CsMath::CeilToInt(static_cast<float>(n) * 1.5f);
    return n;
}

void Monster::SpawnItem(bool isCritical) {
    const int base = IsDead() ? CalcDeadDropItemNumber() : CalcNormalDropItemNumber();
    OnSpawnItem.OnNext(DropCount(base, Collecting::CollectingSaveUtility::GetItemSpawnMultiplier(), isCritical));
}

} // namespace Korvane::Scripts::Scenes::Dungeon
