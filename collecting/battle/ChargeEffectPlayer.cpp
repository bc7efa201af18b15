/*
 * Emits a short burst of sparks each time the monster reports a charge. Awake turns the effect
 * object into a hidden template at the attacker's position, and PlayCharge clones it, shrinks each
 * clone to nothing and destroys it.
 */
#include "collecting/battle/ChargeEffectPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void ChargeEffectPlayer::SetParts(Monster* monster, engine::GameObject* effect, Attacker* attacker) {
    _monster = monster;
    _effect = effect;
    _attacker = attacker;
}

void ChargeEffectPlayer::Awake() {
    if (_effect) {
        if (_attacker) _effect->transform()->SetPosition(_attacker->transform()->position());
        _effect->SetActive(false);
    }
    if (_monster) _monster->OnCharge.Subscribe([this](engine::Unit) { PlayCharge(GetCancellationTokenOnDestroy()).Forget(); }).AddTo(this);
}

engine::Task<> ChargeEffectPlayer::PlayCharge(engine::CancellationToken token) {
    for (int i = 0; i < SparkCount; ++i) {
        if (i > 0) co_await engine::Delay(SparkInterval, token);
        // Checked on every round, since the template may be destroyed during the delay.
        if (!_effect) co_return;
        auto* spark = engine::GameObject::Instantiate(*_effect.get());
        spark->transform()->SetPosition(_effect->transform()->position());
        spark->SetActive(true);
        engine::Ref<engine::GameObject> ref = spark;
        engine::DOScale(spark->transform(), 0.0f, SparkSeconds)
            .SetEase(engine::Ease::InQuad)
            .SetLink(spark)
            .OnComplete([ref] {
                // The reference guards against a spark that was already destroyed elsewhere.
                if (ref) engine::GameObject::Destroy(ref.get());
            });
    }
}

} // namespace Korvane::Scripts::Scenes::Dungeon
