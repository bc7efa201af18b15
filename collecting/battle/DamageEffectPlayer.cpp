/*
 * Answers a hit with two independent effects: a brief blend on the sprite's material and an
 * animation cloned from a hidden template. Awake subscribes to the hit events of the damageable
 * components on the same object. A party member that is guarding shows no animation for plain
 * hits, only when it dies, while the material flash plays either way.
 */
#include "collecting/battle/DamageEffectPlayer.h"

#include "collecting/battle/AttackTarget.h"
#include "collecting/battle/BattleLooks.h"
#include "engine/core/GameObject.h"
#include "foundation/SpriteManager.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void DamageEffectPlayer::SetParts(BattlePartyMember* member, engine::SpriteRenderer* spriteRenderer,
                                  Utility::SimpleSpriteAnimator* damageEffect, bool modifyEffectPosition) {
    _battlePartyMember = member;
    _spriteRenderer = spriteRenderer;
    _damageEffect = damageEffect;
    _modifyEffectPosition = modifyEffectPosition;
}

void DamageEffectPlayer::Awake() {
    if (_damageEffect) {
        using Utility::SpriteManager;
        _damageEffect->SetSprites({SpriteManager::GetAtlasSprite("damage_effect_1"), SpriteManager::GetAtlasSprite("damage_effect_2"),
                                   SpriteManager::GetAtlasSprite("damage_effect_1")});
        _damageEffect->gameObject()->SetActive(false);
        if (_modifyEffectPosition) _damageEffect->transform()->SetPosition(transform()->position());
    }
    // Looks for the interface rather than a class, so the same player works for whatever
    // damageable component sits beside it.
    for (const auto& component : gameObject()->components()) {
        if (auto* damageable = dynamic_cast<IDamageable*>(component.get())) {
            damageable->OnHit()
                .Subscribe([this](Attack*) {
                    Flash(GetCancellationTokenOnDestroy()).Forget();
                    PlaySpriteEffect(false);
                })
                .AddTo(this);
        }
    }
    if (_battlePartyMember) {
        _battlePartyMember->OnDead
            .Subscribe([this](engine::Unit) {
                // Forcing gets past the guard check in PlaySpriteEffect, which would otherwise
                // swallow this animation.
                if (_battlePartyMember && _battlePartyMember->IsGurading()) PlaySpriteEffect(true);
            })
            .AddTo(this);
    }
}

// Every hit starts its own flash; the first to end turns the blend off for both.
engine::Task<> DamageEffectPlayer::Flash(engine::CancellationToken token) {
    engine::Material* material = BattleLooks::OwnMaterial(_spriteRenderer.get());
    if (!material) co_return;
    material->SetFloat(BattleLooks::HitEffectBlend(), FlashBlend);
    co_await engine::Delay(FlashSeconds, token);
    // The material is fetched again because it may no longer be available after the delay.
    if (engine::Material* m = BattleLooks::OwnMaterial(_spriteRenderer.get())) m->SetFloat(BattleLooks::HitEffectBlend(), 0);
}

void DamageEffectPlayer::PlaySpriteEffect(bool force) {
    // One animation at a time: even a forced call is dropped while a copy is still playing.
    if (!_damageEffect || _isPlaying) return;
    if (_battlePartyMember && _battlePartyMember->IsGurading() && !force) return;
    _isPlaying = true;
    auto* copy = engine::GameObject::Instantiate(*_damageEffect.get());
    copy->gameObject()->SetActive(true);
    copy->transform()->SetPosition(transform()->position());
    // The copy and this component can be destroyed independently, so the callback holds checked
    // references to both instead of using this directly.
    engine::Ref<DamageEffectPlayer> self = this;
    engine::Ref<Utility::SimpleSpriteAnimator> playing = copy;
    copy->OnFinish()
        .First()
        .Subscribe([self, playing](engine::Unit) {
            if (playing) engine::GameObject::Destroy(playing->gameObject());
            if (self) self->_isPlaying = false;
        })
        .AddTo(copy);
    // Played only after the finish handler is attached, so that the end cannot be missed and leave
    // _isPlaying set.
    copy->Play();
}

} // namespace Korvane::Scripts::Scenes::Dungeon
