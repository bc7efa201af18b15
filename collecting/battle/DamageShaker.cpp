/*
 * Turns each hit on the target into one run of the feedback player. Awake subscribes once, so the
 * target has to be set by then.
 */
#include "collecting/battle/DamageShaker.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void DamageShaker::SetParts(AttackTarget* attackTarget, engine::FeedbackPlayer* player) {
    _attackTarget = attackTarget;
    _mmfPlayer = player;
}

void DamageShaker::Awake() {
    if (!_attackTarget) return;
    _attackTarget->OnHit()
        .Subscribe([this](Attack*) {
            if (_mmfPlayer) _mmfPlayer->PlayFeedbacks();
        })
        .AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
