/*
 * Loads one sprite list per pose up front and switches the animator between them. A pose change
 * must pass the transition rules; it then cancels the wait left by the previous pose and, for
 * attack and damage, starts a new one that leads back to idle.
 */
#include "collecting/battle/MonsterAnimationPlayer.h"

#include <stdexcept>

#include "data/master/MD.h"
#include "foundation/animation/AnimationSprites.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Sprites = Common::MonsterAnimationSprites;

MonsterAnimationPlayer::MonsterAnimationPlayer(int monsterId, Utility::SimpleSpriteAnimator* animator)
    : _animator(animator), _monsterData(&MasterData::MD::Monster().GetData(monsterId)) {
    const bool boss = _monsterData->SpawnCategory() == MasterData::Types::SpawnCategory::Boss;
    _animationSprites[Index(AnimationType::Idle)] = Sprites::GetIdleSprites(monsterId);
    _animationSprites[Index(AnimationType::Walk)] = Sprites::GetIdleSprites(monsterId);
    _animationSprites[Index(AnimationType::Attack)] = Sprites::GetAttackSprites(monsterId);
    // Only a boss has damage sprites of its own. Other monsters keep their idle sprites when hit
    // and, as the dead pose copies this entry, when defeated.
    _animationSprites[Index(AnimationType::Damage)] = boss ? Sprites::GetDamageSprites(monsterId) : Sprites::GetIdleSprites(monsterId);
    _animationSprites[Index(AnimationType::Dead)] = _animationSprites[Index(AnimationType::Damage)];
}

bool MonsterAnimationPlayer::CanChange(AnimationType from, AnimationType to) {
    switch (from) {
    case AnimationType::Idle:
    case AnimationType::Walk:
    case AnimationType::Damage: return true;
    // A hit can't break off an attack pose, but death can.
    case AnimationType::Attack: return to == AnimationType::Idle || to == AnimationType::Dead;
    case AnimationType::Dead: return false;
    }
    throw std::out_of_range("currentAnimationType");
}

void MonsterAnimationPlayer::Play(AnimationType type) {
    // Asking for the current pose changes nothing, so a second hit within 0.5 s doesn't prolong
    // the damage pose.
    if (type == _currentAnimationType || !CanChange(_currentAnimationType, type)) return;
    // Without this the wait of the previous pose would cut the new one short.
    Dispose();
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    _currentAnimationType = type;
    if (_animator) {
        _animator->SetSprites(_animationSprites[Index(type)]);
        _animator->Play();
    }
    if (type == AnimationType::Attack || type == AnimationType::Damage) ReturnToIdle(_cancellationTokenSource->Token()).Forget();
}

engine::Task<> MonsterAnimationPlayer::ReturnToIdle(engine::CancellationToken token) {
    co_await engine::Delay(PoseSeconds, token);
    // Play cancels the very source this wait began with; the delay is over by then, so nothing is
    // left to stop.
    Play(AnimationType::Idle);
}

void MonsterAnimationPlayer::Dispose() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

} // namespace Korvane::Scripts::Scenes::Dungeon
