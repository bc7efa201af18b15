/*
 * Waits until the monster has an id, then builds the pose player and ties each of the monster's
 * events to one pose. Update keeps checking each frame until that has happened and does nothing
 * afterwards.
 */
#include "collecting/battle/MonsterAnimationController.h"

#include "engine/rx/CompositeDisposable.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Type = MonsterAnimationPlayer::AnimationType;

void MonsterAnimationController::SetParts(Monster* monster, Utility::SimpleSpriteAnimator* animator) {
    _monster = monster;
    _animator = animator;
}

void MonsterAnimationController::Update() {
    // An id of 0 or less counts as not set up yet.
    if (_animationPlayer || !_monster || _monster->GetParameter().Id <= 0) return;
    _animationPlayer = std::make_unique<MonsterAnimationPlayer>(_monster->GetParameter().Id, _animator.get());
    // The inner lambda takes any argument type, so it fits both the plain events and OnDamage,
    // which carries an attack.
    auto play = [this](Type type) {
        return [this, type](const auto&) {
            if (_animationPlayer) _animationPlayer->Play(type);
        };
    };
    _monster->OnAppear.Subscribe(play(Type::Walk)).AddTo(this);
    _monster->OnStartBattle.Subscribe(play(Type::Idle)).AddTo(this);
    _monster->OnDamage.Subscribe(play(Type::Damage)).AddTo(this);
    _monster->OnDead.Subscribe(play(Type::Dead)).AddTo(this);
    _monster->OnAttack.Subscribe(play(Type::Attack)).AddTo(this);
    // The entrance began before this first look: walking covers it.
    _animationPlayer->Play(Type::Walk);
}

void MonsterAnimationController::OnDestroy() {
    // Stops a pending return to idle.
    if (_animationPlayer) _animationPlayer->Dispose();
}

} // namespace Korvane::Scripts::Scenes::Dungeon
