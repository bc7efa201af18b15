#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "foundation/audio/AudioPlayerBase.h"

namespace Korvane::Scripts::Utility {

// The effects: one-shots on one source, so any number overlap. The same file does not start
// again until UnplayableTime of game time has passed since it last started.
class SePlayer : public AudioPlayerBase {
public:
    static constexpr std::string_view AudioRootPath = "Audios/Se/";
    static constexpr float UnplayableTime = 0.16f;

    SePlayer() = default;
    SePlayer(const SePlayer&) = default;

    engine::AudioSource* audioSource() const { return _audioSource.get(); }
    void SetAudioSource(engine::AudioSource* source) { _audioSource = source; }

    // Once, at the master volume × `volume`, unless the file is blocked.
    void Play(std::string_view name, float volume, float pitch);
    // Cuts every effect that still sounds.
    void Stop();
    // Clamped to 0..1 (NaN as 0).
    void SetMasterVolume(float volume);
    float masterVolume() const { return _masterVolume; }
    // True, and the file blocked for UnplayableTime, when it may start now.
    bool CheckPlayable(std::string_view name);

    // Time the file stays blocked; 0 for a file never played.
    float UnplayableTimeLeft(std::string_view name) const;

    // What runs each frame: the blocks run down by the frame's game time.
    void Tick(float deltaTime);

protected:
    std::string_view GetAudioRootPath() const override { return AudioRootPath; }
    void Update() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
    float _masterVolume = 1;
    ClipNameMap<float> _unplayableTime;
};

} // namespace Korvane::Scripts::Utility
