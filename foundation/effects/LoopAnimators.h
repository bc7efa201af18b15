#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Vellicor {

// A looping effect: each cycle is one sequence that starts again from the start value when it
// completes. Plays by itself on its first activation when `playOnStart`.
class LoopAnimatorBase : public CustomMonoBehaviour {
public:
    void Play();
    void Stop();
    void Pause();
    void Resume();
    void SetPlayOnStart(bool on) { _playOnStart = on; }
    bool IsPlaying() const { return _tween.IsPlaying(); }

protected:
    void Start() override;
    void OnDestroy() override;
    // Puts the target at its start value and fills the cycle's sequence.
    virtual void BuildCycle(engine::Sequence& sequence) = 0;

private:
    bool _playOnStart = false;
    engine::Sequence _tween;
};

// Fades the canvas group on its own object from `fromAlpha` to `toAlpha` and back.
class FadeLoopAnimator : public LoopAnimatorBase {
public:
    void Set(float fromAlpha, float toAlpha, float duration, float fadeInterval = 0, float loopInterval = 0,
             engine::Ease forward = engine::Ease::Linear, engine::Ease back = engine::Ease::Linear);

protected:
    void Awake() override;
    void BuildCycle(engine::Sequence& sequence) override;

private:
    engine::Ref<engine::CanvasGroup> _group;
    float _fromAlpha = 1, _toAlpha = 0, _duration = 1, _fadeInterval = 0, _loopInterval = 0;
    engine::Ease _forwardEase = engine::Ease::Linear, _backEase = engine::Ease::Linear;
};

// Scales its own object from `fromScale` to `toScale` and back.
class ScaleLoopAnimator : public LoopAnimatorBase {
public:
    void Set(engine::Vector3 fromScale, engine::Vector3 toScale, float duration, float scaleInterval = 0,
             float loopInterval = 0, engine::Ease forward = engine::Ease::Linear,
             engine::Ease back = engine::Ease::Linear);

protected:
    void BuildCycle(engine::Sequence& sequence) override;

private:
    engine::Vector3 _fromScale{1, 1, 1}, _toScale{2, 2, 2};
    float _duration = 1, _scaleInterval = 0, _loopInterval = 0;
    engine::Ease _forwardEase = engine::Ease::Linear, _backEase = engine::Ease::Linear;
};

// Turns its own object a full turn about z, then waits.
class SpinningLoopAnimator : public LoopAnimatorBase {
public:
    void Set(float fromAngle, float duration, float loopInterval = 0);

protected:
    void BuildCycle(engine::Sequence& sequence) override;

private:
    float _fromAngle = 0, _duration = 1, _loopInterval = 0;
};

} // namespace Korvane::Vellicor
