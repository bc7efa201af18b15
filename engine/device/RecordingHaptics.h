/*
 * Notes each preset in call order instead of vibrating; a test can read the list and clear it
 * between steps.
 */
#pragma once

#include <vector>

#include "engine/device/IHaptics.h"

namespace engine {

class RecordingHaptics : public IHaptics {
public:
    void Play(HapticPreset preset) override { _played.push_back(preset); }
    const std::vector<HapticPreset>& Played() const { return _played; }
    void Clear() { _played.clear(); }

private:
    std::vector<HapticPreset> _played;
};

} // namespace engine
