#pragma once

#include "foundation/audio/Bgm.h"
#include "foundation/audio/Se.h"
#include "foundation/platform/PlatformUtility.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The battle's sounds and vibrations; both do nothing without an audio stack or with vibration
// turned off in the settings.
class BattleFeedback {
public:
    static void PlaySe(Common::Audio::Se se, float volume, float pitch = 1.0f);
    static void VibrateIfEnabled(Utility::PlatformUtility::PlatformUtility::Vibration vibration);
    static void PlayBgm(Common::Audio::Bgm bgm, float volume, float fadeDuration, bool loop);
};

} // namespace Korvane::Scripts::Scenes::Dungeon
