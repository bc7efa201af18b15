#pragma once

#include "engine/tween/Sequence.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Common {

// The pulsing "new" badge. Every mark on screen pulses in step: the cycle is placed by the app's
// unscaled clock, whenever the mark appeared.
class NewMark : public CustomMonoBehaviour {
public:
    static constexpr float CycleSeconds = 1.2f;

    void PlayAnimation();
    void StopAnimation();

protected:
    void OnEnable() override { PlayAnimation(); }
    void OnDisable() override { StopAnimation(); }

private:
    engine::Sequence _tween;
};

} // namespace Korvane::Scripts::Scenes::Common
