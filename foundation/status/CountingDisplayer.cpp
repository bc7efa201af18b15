/*
 * Keeps the displayed amount equal to the last number drawn, whether it was set directly or by a
 * step of the running tween.
 */
#include "foundation/status/CountingDisplayer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Scripts::Scenes::Common {

void CountingDisplayer::ShowAtOnce(int32_t value) {
    _displayingAmount = value;
    Render(value);
}

void CountingDisplayer::CountTo(int32_t value) {
    if (value == _displayingAmount) return;
    // A running count jumps to its own target before the next begins. At 40 on the way to 100, a
    // call with 150 draws 100 and then counts from 100 to 150.
    if (_valueUpdateTween.IsActive()) {
        _valueUpdateTween.Kill();
        ShowAtOnce(_toAmount);
    }
    _toAmount = value;
    const int64_t from = _displayingAmount;
    engine::Ref<CountingDisplayer> self = this;
    _valueUpdateTween = engine::Tweens::To([from] { return from; },
                                           [self](int64_t v) {
                                               if (self) self->ShowAtOnce(static_cast<int32_t>(v));
                                           },
                                           static_cast<int64_t>(value), CountSeconds)
                            .SetEase(engine::Ease::OutSine)
                            .SetLink(gameObject());
}

} // namespace Korvane::Scripts::Scenes::Common
