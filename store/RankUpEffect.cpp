/*
 * Runs the banner as one coroutine: open, hold, close. The band opens by growing its vertical
 * scale from 0 to 1 while the background fades in, and closes by the reverse. Each stage waits for
 * the one before, and the object is checked again after a wait before it is used.
 */
#include "store/RankUpEffect.h"

#include "engine/tween/AwaitTween.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/audio/MarquetAudioManager.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

void SetAlpha(engine::Image* image, float alpha) {
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

// Only y is replaced, so the band keeps its own width and depth while it opens and closes.
engine::Vector3 WithScaleY(engine::Transform* t, float y) {
    engine::Vector3 s = t->localScale();
    s.y = y;
    return s;
}

} // namespace

// The coroutine gets a Ref instead of this, since the object may be destroyed while it is
// suspended and a Ref can be tested on resuming.
engine::Task<> RankUpEffect::Play(engine::CancellationToken cancellation) {
    return PlayRoutine(engine::Ref<RankUpEffect>(this), std::move(cancellation));
}

engine::Task<> RankUpEffect::PlayRoutine(engine::Ref<RankUpEffect> self, engine::CancellationToken cancellation) {
    if (!self || !self->_frame || !self->_background) co_return;
    engine::Transform* frame = self->_frame->transform();
    if (self->_rankUpLabel) self->_rankUpLabel->SetActive(false);
    frame->SetLocalScale(WithScaleY(frame, 0));
    SetAlpha(self->_background.get(), 0);
    // The fade is not awaited: it runs beside the scaling below, which has the same duration, so
    // one wait covers both.
    engine::DOFade(self->_background.get(), DimAlpha, OpenDuration).SetLink(self->gameObject());
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(Common::Audio::Se::RankUp, 0.6f);
    co_await engine::AwaitTween(engine::DOScale(frame, WithScaleY(frame, 1), OpenDuration)
                                    .SetEase(engine::Ease::OutQuad)
                                    .SetLink(self->gameObject()),
                                cancellation);
    if (!self) co_return;
    if (self->_rankUpLabel) self->_rankUpLabel->SetActive(true);
    if (self->_effect) self->_effect->Play();
    co_await engine::Delay(ShowDuration, cancellation);
    // The parts are tested and the transform fetched again, as any of them may have gone during
    // the hold.
    if (!self || !self->_frame || !self->_background) co_return;
    frame = self->_frame->transform();
    // Live particles are cleared too, so none linger over the closing band.
    if (self->_effect) self->_effect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    engine::DOFade(self->_background.get(), 0, OpenDuration).SetLink(self->gameObject());
    co_await engine::AwaitTween(engine::DOScale(frame, WithScaleY(frame, 0), OpenDuration)
                                    .SetEase(engine::Ease::InQuad)
                                    .SetLink(self->gameObject()),
                                cancellation);
}

} // namespace Korvane::Scripts::Scenes::Store
