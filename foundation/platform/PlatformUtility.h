#pragma once

#include <string_view>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace Korvane::Scripts::Utility::PlatformUtility {

// Haptics and opening addresses on the device.
class PlatformUtility {
public:
    enum class Vibration : int { Low = 0, Middle = 1, High = 2 };

    PlatformUtility() = delete;

    // One pulse. The caller checks the player's vibration setting first. Another value than the
    // three throws std::out_of_range naming "vibration".
    static void Vibrate(Vibration vibration);
    static void OpenURL(std::string_view url);
    // Nothing to ask on this platform: true at once.
    static engine::Task<bool> RequestIDFAAsync(engine::CancellationToken token);
};

} // namespace Korvane::Scripts::Utility::PlatformUtility

// Stand-ins of the other phone platform's calls: nothing happens here.
class IOSUtility {
public:
    IOSUtility() = delete;
    static void PlaySystemSound(int) {}
    static void OpenUrl(std::string_view) {}
};
