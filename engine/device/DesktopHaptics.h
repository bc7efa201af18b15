#pragma once

#include "engine/device/IHaptics.h"

namespace engine {

// A desktop has no vibration motor: pulses are dropped.
class DesktopHaptics : public IHaptics {
public:
    void Play(HapticPreset) override {}
};

} // namespace engine
