/*
 * Plays an entrance each time the object is enabled: it moves, scales and, if set, fades in after
 * a delay. Movement with scale and the fade are separate sequences, since the fade has its own
 * duration. Finish completes both, so a restart or a disable leaves no half-done state.
 */
#include "foundation/effects/AppearingOnActive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Korvane::Scripts::Scenes::Common {

// Kill(true) jumps to the end values before it removes the tween.
void AppearingOnActive::Finish() {
    _transformTween.Kill(true);
    _fadeTween.Kill(true);
}

void AppearingOnActive::OnEnable() {
    Finish();
    const Settings& s = _settings;
    engine::Transform* t = transform();
    // Nothing shows while it waits, and it waits where the move starts.
    if (s.delay > 0) t->SetLocalScale({0, 0, 0});
    t->SetLocalPosition(_defaultPosition + s.moveFromRelative);

    engine::Ref<engine::Transform> ref = t;
    const engine::Vector3 scaleFrom = s.scaleFrom;
    _transformTween = engine::Tweens::Sequence();
    _transformTween.AppendInterval(s.delay);
    // The scale tween takes its start value when it begins, so scaleFrom has to be in place by
    // then, replacing the zero scale of the wait.
    _transformTween.AppendCallback([ref, scaleFrom] {
        if (ref) ref->SetLocalScale(scaleFrom);
    });
    _transformTween.Append(engine::DOLocalMove(t, _defaultPosition, s.duration).SetEase(s.transformEasing));
    _transformTween.Join(engine::DOScale(t, s.scaleTo, s.duration).SetEase(s.transformEasing));
    _transformTween.SetLink(gameObject());

    if (!s.alphaEnabled) return;
    _fadeTween = engine::Tweens::Sequence();
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        engine::Color c = sprite->color();
        c.a = s.alphaFrom;
        sprite->SetColor(c);
        // With a delay of 0.5 the fade starts at 0.5, together with the move; alphaFrom already
        // applies during the wait.
        _fadeTween.Insert(s.delay, engine::DOFade(sprite, s.alphaTo, s.alphaDuration));
    }
    if (auto* image = GetComponent<engine::Image>()) {
        engine::Color c = image->color();
        c.a = s.alphaFrom;
        image->SetColor(c);
        _fadeTween.Insert(s.delay, engine::DOFade(image, s.alphaTo, s.alphaDuration));
    }
    _fadeTween.SetLink(gameObject());
}

void AppearingOnActive::OnDisable() { Finish(); }

} // namespace Korvane::Scripts::Scenes::Common
