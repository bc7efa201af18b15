/*
 * Turns an attack order into moving shots. The Attack overloads choose the pattern: a boss goes by
 * the dungeon id in the parameter, any other attacker fires straight. CreateShot needs the
 * template path, so the constructor or SetupMonsterAttackPrefab has to set it first. Each shot
 * then moves at constant speed to where the target stood at firing and does not follow it. The hit
 * is decided by the target's trigger; a shot that is still there after arrival is cleaned up by
 * DestroyAfterFrames.
 */
#include "collecting/battle/Attacker.h"

#include "collecting/battle/AttackTarget.h"
#include "data/master/types/MonsterAttackEffectExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/task/Task.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/AddressableManager.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using MasterData::Types::MonsterAttackEffect;

namespace {

constexpr float StoneHeight = 300.0f;
constexpr float StoneSpeed = 400.0f;
constexpr float MagicCircleSpeed = 500.0f;
constexpr float FireBreathSpeed = 300.0f;
constexpr float LaserOffset = 200.0f;
constexpr float LaserSpeed = 400.0f;

// Gives the tween duration in seconds, so a longer way takes longer: 250 units at speed 500 take
// 0.5 s.
float TravelTime(engine::Vector3 from, engine::Vector3 to, float speed) { return (to - from).magnitude() / speed; }

// A shot that reached its place lingers a few frames so a hit on arrival still registers.
engine::Task<> DestroyAfterFrames(engine::Ref<engine::GameObject> shot, int extraFrames) {
    co_await engine::NextFrame();
    if (extraFrames > 0) co_await engine::DelayFrame(extraFrames);
    // A hit may have destroyed the shot during the wait, so the reference is checked again.
    if (shot) engine::GameObject::Destroy(shot.get());
}

} // namespace

void Attacker::SetupMonsterAttackPrefab(MonsterAttackEffect effect) {
    _attackPrefabPath = MasterData::Types::MonsterAttackEffectExtensions::GetPrefabPath(effect);
    _monsterAttackEffect = effect;
    // Relies on the order of the enum: each value after Magic2 counts as a boss effect, so a new
    // ordinary effect must not be placed after it.
    _isBoss = static_cast<int>(effect) > static_cast<int>(MonsterAttackEffect::Magic2);
}

void Attacker::Attack(const std::vector<AttackTarget*>& targets, const Dungeon::Attack::Parameter& parameter) {
    for (auto* target : targets) Attack(target, parameter);
}

void Attacker::Attack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter) {
    if (_isBoss) BossAttack(target, parameter);
    else NormalAttack(target, parameter, NormalSpeed);
}

void Attacker::BossAttack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter) {
    // Without a monster attacker the id is 0, which falls to the default straight shot.
    const int dungeonId = parameter.MonsterAttacker ? parameter.MonsterAttacker->DungeonId : 0;
    switch (dungeonId) {
        case 4: StoneAttack(target, parameter); break;
        case 5: MagicCircleAttack(target, parameter); break;
        case 6: FireBreathAttack(target, parameter); break;
        case 7: LaserAttack(target, parameter); break;
        default: NormalAttack(target, parameter, NormalSpeed); break;
    }
}

Attack* Attacker::CreateShot(engine::Vector3 start, AttackTarget* target, const Dungeon::Attack::Parameter& parameter) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<Dungeon::Attack>(_attackPrefabPath);
    auto* shot = engine::GameObject::Instantiate(*prefab);
    shot->transform()->SetPosition(start);
    shot->transform()->SetLocalEulerAngles({0, 0, 0});
    shot->SetParameter(parameter);
    shot->SetTarget(target);
    // Parented after the position is set; the true argument keeps the world position, so the shot
    // still begins at start.
    shot->gameObject()->SetParent(gameObject(), true);
    return shot;
}

void Attacker::NormalAttack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter, float speed) {
    if (!target) return;
    const engine::Vector3 start = transform()->position();
    const engine::Vector3 end = target->transform()->position();
    auto* shot = CreateShot(start, target, parameter);
    engine::Ref<engine::GameObject> shotObject = shot->gameObject();
    engine::DOMove(shot->transform(), end, TravelTime(start, end, speed))
        .SetEase(engine::Ease::Linear)
        .SetLink(shot->gameObject())
        .OnComplete([shotObject] { DestroyAfterFrames(shotObject, 3).Forget(); });
}

void Attacker::StoneAttack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter) {
    if (!target) return;
    const engine::Vector3 end = target->transform()->position();
    const engine::Vector3 start = end + engine::Vector3{0, StoneHeight, 0};
    auto* shot = CreateShot(start, target, parameter);
    // Kept off for most of the fall so that the stone cannot strike early. The fall takes 300 /
    // 400 = 0.75 s and the collider comes on after 0.675 s, about 30 units above the end point.
    shot->DisableCollider();
    const float travel = TravelTime(start, end, StoneSpeed);
    engine::Ref<Dungeon::Attack> shotRef = shot;
    ActionAfterDelay(travel * 0.9f, [shotRef] {
        if (shotRef) shotRef->EnableCollider();
    });
    engine::Ref<engine::GameObject> shotObject = shot->gameObject();
    engine::DOMove(shot->transform(), end, travel)
        .SetEase(engine::Ease::Linear)
        .SetLink(shot->gameObject())
        .OnComplete([shotObject] { DestroyAfterFrames(shotObject, 0).Forget(); });
}

void Attacker::MagicCircleAttack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter) {
    if (!target) return;
    const engine::Vector3 start = transform()->position();
    const engine::Vector3 end = target->transform()->position();
    auto* shot = CreateShot(start, target, parameter);
    // Two full turns per second, repeated without end; the link to the shot is what stops the loop
    // when the shot is destroyed.
    engine::DOLocalRotate(shot->transform(), {0, 0, 720}, 1.0f, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetLink(shot->gameObject());
    engine::Ref<engine::GameObject> shotObject = shot->gameObject();
    engine::DOMove(shot->transform(), end, TravelTime(start, end, MagicCircleSpeed))
        .SetEase(engine::Ease::Linear)
        .SetLink(shot->gameObject())
        .OnComplete([shotObject] { DestroyAfterFrames(shotObject, 0).Forget(); });
}

void Attacker::FireBreathAttack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter) {
    Dungeon::Attack::Parameter reduced = parameter;
    // Power is drawn once here and split by integer division: a draw of 100 gives all three flames
    // a nominal 33, and a draw below 3 gives 0. Each hit later draws its own value from that.
    reduced.Power = AttackPower(parameter.Power.GetValue() / 3);
    engine::Ref<AttackTarget> targetRef = target;
    NormalAttack(target, reduced, FireBreathSpeed);
    for (float delay : {0.2f, 0.4f}) {
        // The later flames read both positions anew, so they aim at where the target is by then.
        // If the target reference has become null, the check in NormalAttack drops the flame.
        ActionAfterDelay(delay, [this, targetRef, reduced] { NormalAttack(targetRef.get(), reduced, FireBreathSpeed); });
    }
}

void Attacker::LaserAttack(AttackTarget* target, const Dungeon::Attack::Parameter& parameter) {
    if (!target) return;
    const engine::Vector3 end = target->transform()->position();
    // Starts beside the target, not at the attacker, so the flight takes 200 / 400 = 0.5 s at any
    // distance between the two.
    const engine::Vector3 start = end + engine::Vector3{LaserOffset, 0, 0};
    auto* shot = CreateShot(start, target, parameter);
    engine::Ref<engine::GameObject> shotObject = shot->gameObject();
    engine::DOMove(shot->transform(), end, TravelTime(start, end, LaserSpeed))
        .SetEase(engine::Ease::Linear)
        .SetLink(shot->gameObject())
        .OnComplete([shotObject] { DestroyAfterFrames(shotObject, 0).Forget(); });
}

} // namespace Korvane::Scripts::Scenes::Dungeon
