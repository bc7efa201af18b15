#pragma once

#include "engine/core/Object.h"
#include "engine/core/TimeSpan.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// A label that follows one shop's remaining making time, or tells that the job is done.
class ShopMakingTimeDisplayer : public CustomMonoBehaviour {
public:
    ShopMakingTimeDisplayer() = default;
    ShopMakingTimeDisplayer(const ShopMakingTimeDisplayer&) = default;

    void Setup(int shopId);
    // A looping pulse of the label: 1.2 times within 0.2 s, then a 1 s rest, in step with the
    // unscaled clock.
    void StartPulse();

    void SetTimeLabel(engine::Label* label) { _timeLabel = label; }
    engine::Label* timeLabel() const { return _timeLabel.get(); }

protected:
    void OnDestroy() override { _disposables.Dispose(); }

private:
    void Show(engine::TimeSpan t);
    void StopPulse();

    engine::Ref<engine::Label> _timeLabel;
    engine::CompositeDisposable _disposables;
    engine::TweenHandle _tween;
};

} // namespace Korvane::Scripts::Scenes::Store
