#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays sound from a game object through the engine's audio back end. Its own clip goes out as
// the music stream (one at a time for the whole game); one-shots are effects that overlap freely.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  // Copies the settings; a copy starts silent.
  AudioSource(const AudioSource& other);

  const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
  bool loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  float volume() const { return _volume; }
  // Clamped to 0..1; applies at once to the clip that plays.
  void SetVolume(float volume);
  float pitch() const { return _pitch; }
  // Applies to one-shots started afterwards.
  void SetPitch(float pitch) { _pitch = pitch; }

  // Starts the clip from the beginning (nothing without a clip).
  void Play();
  // Stops the clip and every one-shot of this source that may still sound.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` over whatever sounds, at volume × volumeScale and the current pitch.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);

  // Whether the clip plays: false when stopped or paused, and once a non-looping clip's length
  // (when known) has passed in unscaled frame time. One-shots do not count.
  bool isPlaying() const;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // One-shots whose end is unknown are let go after this many newer ones.
  static constexpr std::size_t MaxTrackedOneShots = 64;

  struct OneShot {
    uint64_t id;
    double end;  // unscaled time it ends; infinity when unknown
  };

  double Now() const;

  std::shared_ptr<const AudioClip> _clip;
  bool _loop = false;
  float _volume = 1;
  float _pitch = 1;

  uint64_t _music = 0;  // our clip's id in the back end while it plays
  bool _paused = false;
  double _startedAt = 0;  // unscaled time the clip started, moved on by the time spent paused
  double _pausedAt = 0;
  std::vector<OneShot> _oneShots;
};

}  // namespace engine
