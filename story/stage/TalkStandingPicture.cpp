/*
 * Dresses, fades and slides one character picture. Setup leaves the picture transparent, so a
 * ShowAsync has to follow before it can be seen. Fades are targeted at the canvas group and slides
 * at the transform, so killing one kind leaves the other running. A finished hide also deactivates
 * the object, which is how the manager recognises one that is free.
 */
#include "story/stage/TalkStandingPicture.h"

#include <cmath>

#include "engine/task/CancellationToken.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/SpriteManager.h"

namespace Korvane::Vellicor {

void TalkStandingPicture::Setup(const TalkEventCharacter* eventCharacter) {
    _eventCharacter = eventCharacter;
    if (const auto* pattern = eventCharacter ? eventCharacter->GetDefaultEmotion() : nullptr) {
        ChangeEmotion(pattern->EmotionName());
    }
    if (engine::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(0);
    SetupPositionY(eventCharacter);
}

void TalkStandingPicture::ChangeEmotion(std::string_view emotionName) {
    if (!_eventCharacter) return;
    const auto* pattern = _eventCharacter->GetEmotionPattern(emotionName);
    engine::Image* image = _baseImage.get();
    if (!pattern || !image) return;
    image->SetSprite(Scripts::Utility::SpriteManager::GetSprite(pattern->BasePath()));
    image->SetNativeSize();
}

void TalkStandingPicture::SetupPositionY(const TalkEventCharacter*) {
    engine::Transform* t = transform();
    engine::Vector3 p = t->localPosition();
    // The lowest float marks a height not read yet. The first call stores the placed height, and
    // later calls put the picture back on it.
    if (_defaultPositionY == std::numeric_limits<float>::lowest()) _defaultPositionY = p.y;
    t->SetLocalPosition({p.x, _defaultPositionY, p.z});
}

float TalkStandingPicture::alpha() const {
    const engine::CanvasGroup* group = _canvasGroup.get();
    return group ? group->alpha() : 1;
}

engine::Task<> TalkStandingPicture::ShowAsync(float duration) {
    Activate();
    engine::CanvasGroup* group = _canvasGroup.get();
    if (!group) co_return;
    // A hide still fading would otherwise pull the alpha down against this show.
    engine::Tweens::Kill(group);
    if (duration <= 0) {
        group->SetAlpha(1);
        co_return;
    }
    auto fade = engine::DOFade(group, 1, duration).SetTarget(group).SetLink(gameObject());
    co_await engine::AwaitTween(fade);
}

engine::Task<> TalkStandingPicture::HideAsync(float duration) {
    engine::CanvasGroup* group = _canvasGroup.get();
    if (group) engine::Tweens::Kill(group);
    if (duration <= 0 || !group) {
        if (group) group->SetAlpha(0);
        Deactivate();
        co_return;
    }
    // The component may be gone once the wait ends, so the Ref is tested before anything is
    // deactivated.
    engine::Ref<TalkStandingPicture> self(this);
    auto fade = engine::DOFade(group, 0, duration).SetTarget(group).SetLink(gameObject());
    co_await engine::AwaitTween(fade);
    // A show that took this object over meanwhile keeps it.
    if (self && group->alpha() <= 0) self->Deactivate();
}

engine::Task<> TalkStandingPicture::MoveAsync(float x) {
    engine::Transform* t = transform();
    // Whole units are compared: 100.2 to 100.9 counts as no move, 99.9 to 100.1 does move.
    if (static_cast<int>(x) == static_cast<int>(t->localPosition().x)) co_return;
    engine::Tweens::Kill(t);
    auto move = engine::DOLocalMoveX(t, x, MoveDuration).SetEase(engine::Ease::OutQuint).SetTarget(t).SetLink(gameObject());
    co_await engine::AwaitTween(move);
}

} // namespace Korvane::Vellicor
