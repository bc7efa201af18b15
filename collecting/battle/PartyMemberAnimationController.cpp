/*
 * Subscribes once, in Awake, to a party member's events and passes each on to the animation player
 * as one animation type. It keeps no animation state itself; the player decides whether a request
 * changes anything.
 */
#include "collecting/battle/PartyMemberAnimationController.h"

namespace Korvane::Scripts::Scenes::Dungeon::Battler::Party {

using Type = PartyMemberAnimationPlayer::AnimationType;

void PartyMemberAnimationController::SetParts(BattlePartyMember* partyMember, PartyMemberAnimationPlayer* animationPlayer) {
    _partyMember = partyMember;
    _animationPlayer = animationPlayer;
}

void PartyMemberAnimationController::Awake() {
    if (!_partyMember) return;
    // Builds a handler for one type. The type is captured by value because the handler outlives
    // this call, and the generic parameter lets one lambda serve events with different payloads.
    auto play = [this](Type type) {
        return [this, type](const auto&) {
            if (_animationPlayer) _animationPlayer->Play(type);
        };
    };
    BattlePartyMember& m = *_partyMember;
    m.OnAppear.Subscribe(play(Type::Walk)).AddTo(this);
    m.OnStartBattle.Subscribe(play(Type::Idle)).AddTo(this);
    m.OnDead.Subscribe(play(Type::Dead)).AddTo(this);
    m.OnAttack.Subscribe(play(Type::Attack)).AddTo(this);
    m.OnBeginGuarding.Subscribe(play(Type::Guarding)).AddTo(this);
    // Guard is a single move after which the player returns to Guarding by itself, so no event is
    // needed for that step.
    m.OnGuard.Subscribe(play(Type::Guard)).AddTo(this);
    m.OnEndGuarding.Subscribe(play(Type::Idle)).AddTo(this);
    m.OnMoveToNext.Subscribe(play(Type::Walk)).AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::Dungeon::Battler::Party
