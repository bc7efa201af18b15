#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/audio/IAudioBackend.h"

namespace engine::sdl {

// Sound through SDL_mixer: music on its stream, effects mixed over channels, each effect's pitch
// made by resampling (kept per clip and pitch). When no audio device opens, everything is silent
// after a single message on stderr.
class SdlMixerBackend final : public IAudioBackend {
 public:
  SdlMixerBackend();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  // False when the device did not open and the back end is silent.
  bool isOpen() const;
  // Decoded effect chunks, including resampled ones.
  std::size_t cachedEffectCount() const;

  uint64_t PlayMusic(const AudioClip& clip, bool loop, float volume) override;
  void StopMusic(uint64_t music) override;
  void SetMusicVolume(uint64_t music, float volume) override;
  void PauseMusic(uint64_t music) override;
  void ResumeMusic(uint64_t music) override;
  uint64_t PlayEffect(const AudioClip& clip, float volume, float pitch) override;
  void StopEffect(uint64_t effect) override;
  void PauseAll() override;
  void ResumeAll() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine::sdl
