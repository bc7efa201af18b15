#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

// Where sound goes: one music stream (looping, its own volume) and any number of overlapping
// effects with their own volume and pitch. Volumes are 0..1. Plays return an id (never 0); calls
// with an id that is no longer current are ignored.
class IAudioBackend : public EngineService {
 public:
  ~IAudioBackend() override = default;

  // Replaces whatever music plays.
  virtual uint64_t PlayMusic(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void StopMusic(uint64_t music) = 0;
  virtual void SetMusicVolume(uint64_t music, float volume) = 0;
  virtual void PauseMusic(uint64_t music) = 0;
  virtual void ResumeMusic(uint64_t music) = 0;

  virtual uint64_t PlayEffect(const AudioClip& clip, float volume, float pitch) = 0;
  virtual void StopEffect(uint64_t effect) = 0;

  // The whole mixer, for the application going to the background and back.
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
};

// The current engine's back end; a RecordingAudioBackend (silent) unless one was installed.
IAudioBackend& AudioBackend();

}  // namespace engine
