/*
 * Drives one music stream and a list of one-shot effects through the audio back end. The source
 * keeps the back end's ids and works out from unscaled engine time whether its clip or an effect
 * has ended. A music id of 0 means nothing was started or it was stopped.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/IAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

float Clamp01(float v) {
  if (!(v >= 0)) return 0;  // also NaN
  return v > 1 ? 1 : v;
}

}  // namespace

// The playback state keeps its defaults, so a copy holds no ids and cannot stop the original's
// sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      _clip(other._clip),
      _loop(other._loop),
      _volume(other._volume),
      _pitch(other._pitch) {}

double AudioSource::Now() const { return Engine::Current().unscaledTime(); }

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  if (isPlaying() || _paused) AudioBackend().SetMusicVolume(_music, _volume);
}

void AudioSource::Play() {
  IAudioBackend& backend = AudioBackend();
  if (_music != 0) backend.StopMusic(_music);
  _music = 0;
  _paused = false;
  if (!_clip) return;
  _music = backend.PlayMusic(*_clip, _loop, _volume);
  _startedAt = Now();
}

void AudioSource::Stop() {
  // Disabling and destroying both call Stop; with nothing left to stop, the second call returns
  // without touching the back end.
  if (_music == 0 && _oneShots.empty()) return;
  IAudioBackend& backend = AudioBackend();
  if (_music != 0) backend.StopMusic(_music);
  _music = 0;
  _paused = false;
  const double now = Now();
  for (const auto& shot : _oneShots) {
    if (shot.end > now) backend.StopEffect(shot.id);
  }
  _oneShots.clear();
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  AudioBackend().PauseMusic(_music);
  _paused = true;
  _pausedAt = Now();
}

void AudioSource::UnPause() {
  if (_music == 0 || !_paused) return;
  AudioBackend().ResumeMusic(_music);
  _paused = false;
  // Shifts the start by the pause: started at 10, paused at 12 and resumed at 20 gives 18, so 2
  // seconds still count as played.
  _startedAt += Now() - _pausedAt;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  const double now = Now();
  std::erase_if(_oneShots, [now](const OneShot& s) { return s.end <= now; });
  // Drops the oldest entry from tracking only; its effect is not stopped here.
  if (_oneShots.size() >= MaxTrackedOneShots) _oneShots.erase(_oneShots.begin());
  const float volume = Clamp01(_volume * (volumeScale > 0 ? volumeScale : 0));
  const uint64_t id = AudioBackend().PlayEffect(*clip, volume, _pitch);
  const auto length = clip->duration();
  const double pitch = _pitch > 0 ? _pitch : 1;
  // A 3-second clip at pitch 1.5 ends after 2 seconds. An unknown length gives infinity, which the
  // cleanup above never removes.
  _oneShots.push_back({id, length ? now + *length / pitch : std::numeric_limits<double>::infinity()});
}

bool AudioSource::isPlaying() const {
  if (_music == 0 || _paused) return false;
  if (_loop || !_clip) return true;
  const auto length = _clip->duration();
  return !length || Now() - _startedAt < *length;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
