/*
 * Runs repeating fade, scale and spin effects by building one finite sequence per cycle. The base
 * class owns the tween and its playback; a subclass supplies BuildCycle, which resets the target
 * and appends the steps. When a cycle completes, its callback calls Play again, so values changed
 * through Set take effect at the next cycle. Stop kills the tween without putting the target back
 * at its start value.
 */
#include "foundation/effects/LoopAnimators.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Vellicor {

void LoopAnimatorBase::Start() {
    if (_playOnStart) Play();
}

void LoopAnimatorBase::OnDestroy() { Stop(); }

void LoopAnimatorBase::Play() {
    // Kills the earlier cycle first, so that a second Play does not leave two sequences driving
    // the same target.
    Stop();
    engine::Sequence sequence = engine::Tweens::Sequence();
    BuildCycle(sequence);
    // The callback holds a checked reference instead of a raw pointer, as the animator may be gone
    // when the sequence completes.
    engine::Ref<LoopAnimatorBase> self = this;
    // Each cycle starts from the start value again, whatever the last one left behind.
    sequence.OnComplete([self] {
        if (self) self->Play();
    });
    sequence.SetLink(gameObject());
    _tween = sequence;
}

void LoopAnimatorBase::Stop() { _tween.Kill(); }
void LoopAnimatorBase::Pause() { _tween.Pause(); }
void LoopAnimatorBase::Resume() { _tween.Play(); }

void FadeLoopAnimator::Set(float fromAlpha, float toAlpha, float duration, float fadeInterval, float loopInterval,
                           engine::Ease forward, engine::Ease back) {
    _fromAlpha = fromAlpha;
    _toAlpha = toAlpha;
    _duration = duration;
    _fadeInterval = fadeInterval;
    _loopInterval = loopInterval;
    _forwardEase = forward;
    _backEase = back;
}

void FadeLoopAnimator::Awake() {
    _group = GetComponent<engine::CanvasGroup>();
    // BuildCycle uses the group without a check, so one is added when the object has none. Awake
    // must therefore have run before Play.
    if (!_group) _group = gameObject()->AddComponent<engine::CanvasGroup>();
}

void FadeLoopAnimator::BuildCycle(engine::Sequence& sequence) {
    _group->SetAlpha(_fromAlpha);
    // The duration covers both ways but not the pauses: duration 1, fadeInterval 0.2 and
    // loopInterval 0.3 make a cycle of 0.5 + 0.2 + 0.5 + 0.3 = 1.5 s.
    sequence.Append(engine::DOFade(_group.get(), _toAlpha, _duration / 2).SetEase(_forwardEase));
    sequence.AppendInterval(_fadeInterval);
    sequence.Append(engine::DOFade(_group.get(), _fromAlpha, _duration / 2).SetEase(_backEase));
    sequence.AppendInterval(_loopInterval);
}

void ScaleLoopAnimator::Set(engine::Vector3 fromScale, engine::Vector3 toScale, float duration, float scaleInterval,
                            float loopInterval, engine::Ease forward, engine::Ease back) {
    _fromScale = fromScale;
    _toScale = toScale;
    _duration = duration;
    _scaleInterval = scaleInterval;
    _loopInterval = loopInterval;
    _forwardEase = forward;
    _backEase = back;
}

void ScaleLoopAnimator::BuildCycle(engine::Sequence& sequence) {
    transform()->SetLocalScale(_fromScale);
    // As with the fade, each way takes half of the duration, so 1 s means 0.5 s out and 0.5 s
    // back.
    sequence.Append(engine::DOScale(transform(), _toScale, _duration / 2).SetEase(_forwardEase));
    sequence.AppendInterval(_scaleInterval);
    sequence.Append(engine::DOScale(transform(), _fromScale, _duration / 2).SetEase(_backEase));
    sequence.AppendInterval(_loopInterval);
}

void SpinningLoopAnimator::Set(float fromAngle, float duration, float loopInterval) {
    _fromAngle = fromAngle;
    _duration = duration;
    _loopInterval = loopInterval;
}

void SpinningLoopAnimator::BuildCycle(engine::Sequence& sequence) {
    engine::Vector3 e = transform()->localEulerAngles();
    // Only z is reset; x and y keep the angles they have now.
    transform()->SetLocalEulerAngles({e.x, e.y, _fromAngle});
    // Being relative, the turn from a fromAngle of 30 ends at 390, the same pose as 30, so the
    // next reset does not show. FastBeyond360 makes the tween go all the way round; the shortest
    // path for a full turn would be no motion.
    sequence.Append(engine::DOLocalRotate(transform(), {0, 0, 360}, _duration, engine::RotateMode::FastBeyond360)
                        .SetRelative()
                        .SetEase(engine::Ease::Linear));
    sequence.AppendInterval(_loopInterval);
}

} // namespace Korvane::Vellicor
