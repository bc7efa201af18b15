/*
 * Waits for the monster's death event and then fades its shadow out.
 */
#include "collecting/battle/MonsterShadowController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/FadeTweens.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void MonsterShadowController::SetParts(Monster* monster, engine::SpriteRenderer* shadow) {
    _monster = monster;
    _shadow = shadow;
}

void MonsterShadowController::Awake() {
    // The monster must be set before Awake, while the shadow is looked up only when the death
    // event arrives.
    if (!_monster) return;
    _monster->OnDead
        .Subscribe([this](engine::Unit) {
            if (!_shadow) return;
            // The fade starts 0.5 s after death and ends at 1.0 s.
            engine::DOFade(_shadow.get(), 0, FadeSeconds).SetDelay(WaitSeconds).SetEase(engine::Ease::Linear).SetLink(gameObject());
        })
        .AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
