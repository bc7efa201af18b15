/*
 * Passes the battle's sounds, music and vibrations on to the audio manager and the platform; the
 * audio instance and the saved vibration setting are looked up afresh at each call, so a change to
 * either counts from the next call on.
 */
#include "collecting/battle/BattleFeedback.h"

#include "data/save/Save.h"
#include "foundation/audio/MarquetAudioManager.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void BattleFeedback::PlaySe(Common::Audio::Se se, float volume, float pitch) {
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(se, volume, pitch);
}

void BattleFeedback::VibrateIfEnabled(Utility::PlatformUtility::PlatformUtility::Vibration vibration) {
    if (SaveData::Save::Config().GetVibration()) Utility::PlatformUtility::PlatformUtility::Vibrate(vibration);
}

void BattleFeedback::PlayBgm(Common::Audio::Bgm bgm, float volume, float fadeDuration, bool loop) {
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlayBgm(bgm, volume, fadeDuration, loop);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
