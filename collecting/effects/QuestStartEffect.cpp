/*
 * Plays a quest's opening banner as one coroutine: the background dims while the label slides in
 * from the right, both hold for a second, then the label leaves to the left as the dimming fades.
 * The whole run takes about 0.4 + 1.0 + 0.4 = 1.8 seconds, and the object is active just for that
 * time.
 */
#include "collecting/effects/QuestStartEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/GraphicExtensions.h"

namespace Korvane::Scripts::Scenes::Store {

engine::Task<> QuestStartEffect::Play(engine::CancellationToken token) {
    // Lets the code after each wait notice that this object was destroyed meanwhile.
    engine::Ref<QuestStartEffect> self(this);
    Activate();
    if (!_startLabel || !_background) co_return;
    engine::Transform* label = _startLabel->transform();
    GraphicExtensions::SetAlpha(_background.get(), 0);
    engine::Vector3 p = label->localPosition();
    p.x = LabelOffset;
    label->SetLocalPosition(p);

    // Not awaited, so the 0.3 second fade runs beside the 0.4 second slide.
    engine::DOFade(_background.get(), DimAlpha, 0.3f).SetEase(engine::Ease::OutQuint).SetLink(gameObject());
    co_await engine::AwaitTween(engine::DOLocalMoveX(label, 0, 0.4f).SetEase(engine::Ease::OutQuad).SetLink(gameObject()),
                                token);
    co_await engine::Delay(1.0, token);
    // self is tested first, because the members may be read only while the object still exists.
    if (!self || !_background || !_startLabel) co_return;
    engine::DOFade(_background.get(), 0, 0.4f).SetEase(engine::Ease::InQuint).SetLink(gameObject());
    co_await engine::AwaitTween(
        engine::DOLocalMoveX(_startLabel->transform(), -LabelOffset, 0.4f).SetEase(engine::Ease::InQuad).SetLink(gameObject()),
        token);
    if (self) Deactivate();
}

} // namespace Korvane::Scripts::Scenes::Store
