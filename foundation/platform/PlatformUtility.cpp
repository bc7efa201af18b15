/*
 * Passes vibration and address requests on to the engine's device services, and answers the IDFA
 * request without asking.
 */
#include "foundation/platform/PlatformUtility.h"

#include <stdexcept>
#include <string>

#include "engine/device/DeviceServices.h"
#include "engine/device/HapticPreset.h"

namespace Korvane::Scripts::Utility::PlatformUtility {

void PlatformUtility::Vibrate(Vibration vibration) {
    engine::HapticPreset preset;
    // An enum can hold a number outside its named values: static_cast<Vibration>(3) reaches the
    // default branch and throws before a haptic plays.
    switch (vibration) {
    case Vibration::Low: preset = engine::HapticPreset::Low; break;
    case Vibration::Middle: preset = engine::HapticPreset::Middle; break;
    case Vibration::High: preset = engine::HapticPreset::High; break;
    default:
        throw std::out_of_range("vibration: " + std::to_string(static_cast<int>(vibration)) +
                                " is not a vibration level");
    }
    engine::Haptics().Play(preset);
}

void PlatformUtility::OpenURL(std::string_view url) { engine::UrlOpener().Open(url); }

// With nothing to wait for, the token is ignored; co_return makes this a coroutine that callers
// can await.
engine::Task<bool> PlatformUtility::RequestIDFAAsync(engine::CancellationToken) { co_return true; }

} // namespace Korvane::Scripts::Utility::PlatformUtility
