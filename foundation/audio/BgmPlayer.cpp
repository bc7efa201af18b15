/*
 * Plays one music clip at a time and controls its loudness. The playing volume is what callers ask
 * for; ReflectVolume multiplies it by the master volume and writes the result to the source. A
 * fade moves the source's volume directly, and on completion settles the playing volume or stops
 * the music. Play, FadeIn, SetMasterVolume and ChangeVolume go through ReflectVolume and so kill a
 * running fade, while Fade completes it.
 */
#include "foundation/audio/BgmPlayer.h"

#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioVolume.h"

namespace Korvane::Scripts::Utility {

void BgmPlayer::Play(std::string_view name, float volume, bool loop) {
    engine::AudioSource* source = _audioSource.get();
    // A clip that has run to its end (a jingle) is not "already playing": asked again, it starts
    // again instead of leaving silence.
    const bool ended = !_playingBgmName.empty() && !_paused && !IsPlaying();
    if (name != _playingBgmName || ended) {
        _playingBgmName = std::string(name);
        _paused = false;
        if (source) {
            source->SetClip(LoadClip(name));
            source->SetLoop(loop);
            source->Play();
        }
    }
    _playingVolume = volume;
    ReflectVolume();
}

void BgmPlayer::Stop() {
    if (auto* source = _audioSource.get()) source->Stop();
    // With no name kept, the next Play of the same clip starts it from the beginning.
    _playingBgmName.clear();
    _paused = false;
}

void BgmPlayer::Pause() {
    if (!IsPlaying()) return;
    _audioSource->Pause();
    _paused = true;
}

void BgmPlayer::Resume() {
    if (!_paused) return;
    _paused = false;
    if (auto* source = _audioSource.get()) source->UnPause();
}

void BgmPlayer::FadeIn(float toValue, float duration) {
    _playingVolume = 0;
    // Also kills an older fade, so Fade finds none to complete; completing a fade to silence would
    // stop the music.
    ReflectVolume();
    Fade(toValue, duration);
}

void BgmPlayer::FadeOut(float duration) { Fade(0, duration); }

void BgmPlayer::Fade(float toValue, float duration) {
    // Its completion may stop the music or set the playing volume; either happens before the
    // new fade reads where the volume stands.
    if (_fadeTween.IsActive()) _fadeTween.Complete();
    _fadeTween = {};
    engine::Ref<engine::AudioSource> source = _audioSource;
    if (!source) return;
    engine::Ref<BgmPlayer> self(this);
    _fadeTween = engine::Tweens::To(
                     [source] { return source ? source->volume() : 0.0f; },
                     [source](float v) {
                         if (source) source->SetVolume(v);
                     },
                     toValue * _masterVolume, duration)
                     .SetLink(source->gameObject())
                     .OnComplete([self, toValue] {
                         if (!self) return;
                         // Cleared first, so that ReflectVolume below does not kill the tween that
                         // is just completing.
                         self->_fadeTween = {};
                         if (!(toValue > 0)) {
                             self->Stop();
                         } else {
                             // With toValue 0.8 and master 0.5 the tween ended at 0.4, and
                             // ReflectVolume writes 0.4 again, so the volume does not jump.
                             self->_playingVolume = toValue;
                             self->ReflectVolume();
                         }
                     });
}

void BgmPlayer::SetMasterVolume(float volume) {
    _masterVolume = AudioVolume::Clamp01(volume);
    ReflectVolume();
}

void BgmPlayer::ChangeVolume(float volume) {
    _playingVolume = volume;
    ReflectVolume();
}

bool BgmPlayer::IsPlaying() const {
    const engine::AudioSource* source = _audioSource.get();
    return source && source->isPlaying();
}

void BgmPlayer::ReflectVolume() {
    if (auto* source = _audioSource.get()) source->SetVolume(AudioVolume::Clamp01(_playingVolume * _masterVolume));
    // The member is emptied before the kill. Kill(false) skips the completion, so a cut fade
    // neither stops the music nor sets the playing volume.
    engine::TweenHandle running = std::exchange(_fadeTween, {});
    running.Kill(false);
}

} // namespace Korvane::Scripts::Utility
