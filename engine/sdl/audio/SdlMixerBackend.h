#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/audio/IAudioBackend.h"

namespace engine::sdl {

// Sound through SDL_mixer: music on its stream, effects mixed over channels, each effect's pitch
// made by resampling (kept per clip and pitch). When no audio device opens, everything is silent
// after a single message on stderr.
//
// A sound device can take a long while to answer (or to fail to), so a window opens it in the
// background: the frame loop goes on meanwhile and takes the device over on the first frame after
// it opened. Music asked for before then starts once the device is open; effects asked for before
// then are skipped. Only the opening runs on the other thread; every mixer call after it is made
// from the frame loop.
class SdlMixerBackend final : public IAudioBackend {
 public:
  // The format the mixer is opened in (the clip decoder opens it alike).
  static constexpr int Frequency = 44100;
  static constexpr int Channels = 2;
  static constexpr int ChunkSize = 1024;

  enum class Opening { Now, InBackground };
  // InBackground needs a running engine (the device is taken over in its frame loop) and the SDL
  // video system already started; `beforeOpen` runs on the opening thread first (tests hold it).
  explicit SdlMixerBackend(Opening opening = Opening::Now, std::function<void()> beforeOpen = {});
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  // False while the device is still opening, and when it did not open and the back end is silent.
  bool isOpen() const;
  // Waits for the opening to finish and takes the device over; the same answer as isOpen then.
  bool WaitForDevice();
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
