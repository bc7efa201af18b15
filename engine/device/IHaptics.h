#pragma once

#include "engine/core/Engine.h"
#include "engine/device/HapticPreset.h"

namespace engine {

class IHaptics : public EngineService {
public:
    virtual ~IHaptics() = default;
    // One pulse of the preset. Whether the player wants vibration is the caller's question.
    virtual void Play(HapticPreset preset) = 0;
};

} // namespace engine
