/*
 * Plays the defeat effect once the monster reports its death: a short wait, then a brightening and
 * a fade side by side. The brightness is set to 0 before and after, while the sprite stays faded
 * out.
 */
#include "collecting/battle/MonsterDefeatedEffectPlayer.h"

#include "collecting/battle/BattleLooks.h"
#include "engine/core/GameObject.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void MonsterDefeatedEffectPlayer::SetParts(Monster* monster, engine::SpriteRenderer* spriteRenderer) {
    _monster = monster;
    _spriteRenderer = spriteRenderer;
}

void MonsterDefeatedEffectPlayer::Awake() {
    if (_monster) _monster->OnDead.Subscribe([this](engine::Unit) { Play(GetCancellationTokenOnDestroy()).Forget(); }).AddTo(this);
}

engine::Task<> MonsterDefeatedEffectPlayer::Play(engine::CancellationToken token) {
    co_await engine::Delay(WaitSeconds, token);
    engine::Material* material = BattleLooks::OwnMaterial(_spriteRenderer.get());
    if (!material) co_return;
    material->SetFloat(BattleLooks::Brightness(), 0);
    // The tween callbacks hold this reference instead of the component, and check it on each call
    // because the renderer may vanish midway.
    engine::Ref<engine::SpriteRenderer> renderer = _spriteRenderer;
    auto brighten = engine::Tweens::To([renderer] { return renderer ? renderer->material()->GetFloat(BattleLooks::Brightness()) : 0.0f; },
                                       [renderer](float v) {
                                           if (renderer) renderer->material()->SetFloat(BattleLooks::Brightness(), v);
                                       },
                                       1.0f, FadeSeconds)
                        .SetEase(engine::Ease::OutCubic);
    auto both = engine::Tweens::Sequence();
    // Join runs the fade alongside the brightening. The opposite easings keep the sprite visible
    // while it lights up: halfway, at 0.25 s, brightness is 0.875 and only an eighth of the fade
    // is done.
    both.Append(brighten).Join(engine::DOFade(_spriteRenderer.get(), 0, FadeSeconds).SetEase(engine::Ease::InCubic)).SetLink(gameObject());
    co_await engine::AwaitTween(both, token);
    // Fetched again, since the earlier pointer may be stale after the wait.
    if (engine::Material* m = BattleLooks::OwnMaterial(_spriteRenderer.get())) m->SetFloat(BattleLooks::Brightness(), 0);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
