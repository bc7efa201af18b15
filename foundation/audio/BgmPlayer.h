#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/audio/AudioPlayerBase.h"

namespace Korvane::Scripts::Utility {

// The music: one clip at a time on its source, at the playing volume times the master volume,
// with fades on game time.
class BgmPlayer : public AudioPlayerBase {
public:
    static constexpr std::string_view AudioRootPath = "Audios/Bgm/";

    BgmPlayer() = default;
    BgmPlayer(const BgmPlayer&) = default;

    engine::AudioSource* audioSource() const { return _audioSource.get(); }
    void SetAudioSource(engine::AudioSource* source) { _audioSource = source; }

    // Starts `name` from its beginning unless it plays already; in every case takes `volume`
    // and cuts a running fade off.
    void Play(std::string_view name, float volume, bool loop);
    void Stop();
    void Pause();
    void Resume();
    // From silence up to `toValue`.
    void FadeIn(float toValue, float duration);
    // Down to silence, then stops.
    void FadeOut(float duration);
    // A running fade is completed first. Ends at `toValue` as the playing volume, or stopped
    // when `toValue` is 0 or less.
    void Fade(float toValue, float duration);
    // Clamped to 0..1 (NaN as 0); cuts a running fade off.
    void SetMasterVolume(float volume);
    // Cuts a running fade off.
    void ChangeVolume(float volume);
    bool IsPlaying() const;
    // Source volume := playing × master volume; a running fade is killed without its end.
    void ReflectVolume();

    const std::string& playingBgmName() const { return _playingBgmName; }
    float masterVolume() const { return _masterVolume; }
    float playingVolume() const { return _playingVolume; }
    bool IsFading() const { return _fadeTween.IsActive(); }

protected:
    std::string_view GetAudioRootPath() const override { return AudioRootPath; }

private:
    engine::Ref<engine::AudioSource> _audioSource;
    std::string _playingBgmName;
    float _masterVolume = 1;
    float _playingVolume = 1;
    engine::TweenHandle _fadeTween;
    bool _paused = false;
};

} // namespace Korvane::Scripts::Utility
