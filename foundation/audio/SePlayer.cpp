/*
 * Plays effects and keeps, per file name, the time left before that name may start again. Play
 * asks CheckPlayable, which also sets the block, and the frame update runs the blocks down through
 * Tick. Entries stay in the map after they run out and are reused at the next start.
 */
#include "foundation/audio/SePlayer.h"

#include "engine/core/Engine.h"
#include "foundation/audio/AudioVolume.h"

namespace Korvane::Scripts::Utility {

void SePlayer::Play(std::string_view name, float volume, float pitch) {
    // This sets the block before the clip is loaded, so a call that then finds no clip or source
    // blocks the name too.
    if (!CheckPlayable(name)) return;
    auto clip = LoadClip(name);
    engine::AudioSource* source = _audioSource.get();
    if (!clip || !source) return;
    source->SetPitch(pitch);
    source->PlayOneShot(clip, _masterVolume * volume);
}

void SePlayer::Stop() {
    if (auto* source = _audioSource.get()) source->Stop();
}

void SePlayer::SetMasterVolume(float volume) { _masterVolume = AudioVolume::Clamp01(volume); }

bool SePlayer::CheckPlayable(std::string_view name) {
    auto it = _unplayableTime.find(name);
    if (it == _unplayableTime.end()) {
        _unplayableTime.emplace(std::string(name), UnplayableTime);
        return true;
    }
    if (it->second <= 0) {
        it->second = UnplayableTime;
        return true;
    }
    return false;
}

float SePlayer::UnplayableTimeLeft(std::string_view name) const {
    auto it = _unplayableTime.find(name);
    return it == _unplayableTime.end() ? 0.0f : it->second;
}

void SePlayer::Tick(float deltaTime) {
    for (auto& [name, left] : _unplayableTime) {
        // With frames of 0.05, a block of 0.16 falls to 0.11, 0.06, 0.01 and -0.04, so the fourth
        // frame frees the name.
        if (left > 0) left -= deltaTime;
    }
}

void SePlayer::Update() { Tick(engine::Engine::Current().deltaTime()); }

} // namespace Korvane::Scripts::Utility
