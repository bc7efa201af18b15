#pragma once

#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/audio/Se.h"

namespace Korvane::Scripts::Scenes::Menu {

// A sound of the menus, at pitch 1; nothing while the audio stack is not up.
inline void PlayMenuSe(Common::Audio::Se se, float volume) {
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

} // namespace Korvane::Scripts::Scenes::Menu
