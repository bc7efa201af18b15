#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

// A silent back end that remembers what it was asked to play: the default when no device is
// attached, and what tests read.
class RecordingAudioBackend final : public IAudioBackend {
 public:
  enum class Kind {
    PlayMusic,
    StopMusic,
    SetMusicVolume,
    PauseMusic,
    ResumeMusic,
    PlayEffect,
    StopEffect,
    PauseAll,
    ResumeAll
  };
  struct Event {
    Kind kind;
    uint64_t id = 0;      // the music or effect the call was about
    std::string clip;     // clip name, for plays
    std::string address;  // clip address, for plays
    float volume = 0;     // plays and volume changes
    float pitch = 1;      // effects
    bool loop = false;    // music
  };

  uint64_t PlayMusic(const AudioClip& clip, bool loop, float volume) override;
  void StopMusic(uint64_t music) override;
  void SetMusicVolume(uint64_t music, float volume) override;
  void PauseMusic(uint64_t music) override;
  void ResumeMusic(uint64_t music) override;
  uint64_t PlayEffect(const AudioClip& clip, float volume, float pitch) override;
  void StopEffect(uint64_t effect) override;
  void PauseAll() override;
  void ResumeAll() override;

  const std::vector<Event>& events() const { return _events; }
  // Only the effect plays, in order.
  std::vector<Event> effects() const;
  void Clear() { _events.clear(); }

  // The music as the back end holds it now.
  uint64_t music() const { return _music; }
  const std::string& musicClip() const { return _musicClip; }
  float musicVolume() const { return _musicVolume; }
  bool musicLoops() const { return _musicLoop; }
  bool musicPaused() const { return _musicPaused; }
  bool allPaused() const { return _allPaused; }

 private:
  std::vector<Event> _events;
  uint64_t _nextId = 1;
  uint64_t _music = 0;
  std::string _musicClip;
  float _musicVolume = 0;
  bool _musicLoop = false;
  bool _musicPaused = false;
  bool _allPaused = false;
};

}  // namespace engine
