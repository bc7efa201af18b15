/*
 * Forwards music calls to one player and effect calls to the other, by clip name. A call whose
 * player is not set does nothing. Apart from the choice between a cut and a fade, the playing
 * rules live in the players.
 */
#include "foundation/audio/AudioManager.h"

namespace Korvane::Scripts::Utility {

void AudioManager::PlayBgm(std::string_view bgmName, float volume, float fadeDuration, bool loop) {
    BgmPlayer* player = _bgmPlayer.get();
    if (!player) return;
    player->Play(bgmName, volume, loop);
    // Has to come after Play, which sets the volume outright and kills a running fade; FadeIn then
    // drops to 0 and climbs to `volume`.
    if (fadeDuration > 0) player->FadeIn(volume, fadeDuration);
}

void AudioManager::StopBgm(float fadeDuration) {
    BgmPlayer* player = _bgmPlayer.get();
    if (!player || !player->IsPlaying()) return;
    // NaN counts as no fade.
    if (!(fadeDuration > 0)) {
        player->Stop();
    } else {
        player->Fade(0, fadeDuration);
    }
}

void AudioManager::PauseBgm() {
    if (auto* player = _bgmPlayer.get()) player->Pause();
}

void AudioManager::ResumeBgm() {
    if (auto* player = _bgmPlayer.get()) player->Resume();
}

void AudioManager::SetBgmMasterVolume(float volume) {
    if (auto* player = _bgmPlayer.get()) player->SetMasterVolume(volume);
}

void AudioManager::ChangeBgmVolume(float volume) {
    if (auto* player = _bgmPlayer.get()) player->ChangeVolume(volume);
}

void AudioManager::PreloadBgm(std::string_view bgmName) {
    // The returned clip is dropped; loading leaves it in the player's cache for Play.
    if (auto* player = _bgmPlayer.get()) player->LoadClip(bgmName);
}

void AudioManager::PlaySe(std::string_view seName, float volume, float pitch) {
    if (auto* player = _sePlayer.get()) player->Play(seName, volume, pitch);
}

void AudioManager::StopSe() {
    if (auto* player = _sePlayer.get()) player->Stop();
}

void AudioManager::SetSeMasterVolume(float volume) {
    if (auto* player = _sePlayer.get()) player->SetMasterVolume(volume);
}

} // namespace Korvane::Scripts::Utility
