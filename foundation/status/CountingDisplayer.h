#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/rx/Observable.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Common {

// A counter that counts up or down to each new value over 1 s (OutSine). The count runs wider
// than 32 bits, so a jump between the extremes of a transferred save does not overflow.
class CountingDisplayer : public CustomMonoBehaviour {
public:
    static constexpr float CountSeconds = 1;

    int32_t displayingAmount() const { return _displayingAmount; }
    bool IsCounting() const { return _valueUpdateTween.IsActive(); }

protected:
    // Draws `value` on the label.
    virtual void Render(int32_t value) = 0;
    void ShowAtOnce(int32_t value);
    void CountTo(int32_t value);
    // Shows the stream's values from now on, counting to each, for the component's lifetime.
    template <class Value>
    void Follow(engine::Observable<Value> stream) {
        engine::Ref<CountingDisplayer> self = this;
        stream.Subscribe([self](const Value& v) {
            if (self) self->CountTo(v.IntValue());
        }).AddTo(this);
    }
    // Ends a running count where it is, without showing its target.
    void KillCount() { _valueUpdateTween.Kill(); }

private:
    int32_t _displayingAmount = 0;
    int32_t _toAmount = 0;
    engine::TweenHandle _valueUpdateTween;
};

} // namespace Korvane::Scripts::Scenes::Common
