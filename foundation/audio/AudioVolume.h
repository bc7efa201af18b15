#pragma once

namespace Korvane::Scripts::Utility {

// Volumes as the mixer takes them.
class AudioVolume {
public:
    AudioVolume() = delete;

    // 0..1; NaN and anything below 0 as 0, anything above 1 (infinity too) as 1.
    static constexpr float Clamp01(float volume) {
        if (!(volume > 0)) return 0;
        return volume < 1 ? volume : 1;
    }
};

} // namespace Korvane::Scripts::Utility
