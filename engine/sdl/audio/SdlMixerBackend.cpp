#include "engine/sdl/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdl/audio/PitchResampler.h"

namespace engine::sdl {

namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int ChunkSize = 1024;
constexpr int InitialMixChannels = 16;
constexpr int MaxMixChannels = 128;
// Pitches closer than this share one resampled chunk.
constexpr double PitchStep = 1.0 / 1000.0;
constexpr double MinPitch = 0.1;
constexpr double MaxPitch = 4.0;

int ToMixVolume(float volume) {
  if (!(volume >= 0)) return 0;
  return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlMixerBackend::Impl {
  struct Effect {
    Mix_Chunk* chunk = nullptr;
    std::vector<int16_t> samples;  // owns the bytes of a resampled chunk
  };

  bool open = false;
  int frequency = Frequency;
  Uint16 format = AUDIO_S16SYS;
  int channels = Channels;
  int mixChannels = 0;

  uint64_t nextId = 1;
  uint64_t music = 0;
  bool musicPaused = false;  // by the game, as against the whole mixer
  bool allPaused = false;
  std::map<std::string, Mix_Music*> musicCache;
  std::map<std::pair<std::string, long>, Effect> effects;
  std::vector<uint64_t> channelIds;  // effect id playing on each mix channel
  std::set<std::string> reported;    // files that failed to decode, told once each

  void ReportOnce(const std::string& path, const char* what) {
    if (reported.insert(path).second)
      std::fprintf(stderr, "audio: cannot %s %s: %s\n", what, path.c_str(), Mix_GetError());
  }

  Mix_Music* LoadMusic(const std::string& path) {
    auto it = musicCache.find(path);
    if (it != musicCache.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m) {
      ReportOnce(path, "play music");
      return nullptr;
    }
    musicCache.emplace(path, m);
    return m;
  }

  Mix_Chunk* LoadEffect(const std::string& path, double pitch) {
    const long step = std::lround(pitch / PitchStep);
    const long unit = std::lround(1.0 / PitchStep);
    const auto key = std::make_pair(path, step);
    if (auto it = effects.find(key); it != effects.end()) return it->second.chunk;

    Mix_Chunk* base = nullptr;
    if (auto it = effects.find({path, unit}); it != effects.end()) {
      base = it->second.chunk;
    } else {
      base = Mix_LoadWAV(path.c_str());
      if (!base) {
        ReportOnce(path, "play effect");
        return nullptr;
      }
      effects[{path, unit}].chunk = base;
    }
    if (step == unit || format != AUDIO_S16SYS) return base;

    Effect pitched;
    const std::size_t frames = base->alen / (sizeof(int16_t) * static_cast<std::size_t>(channels));
    pitched.samples = PitchResampler::Resample(reinterpret_cast<const int16_t*>(base->abuf), frames, channels,
                                               static_cast<double>(step) * PitchStep);
    if (pitched.samples.empty()) return base;
    pitched.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched.samples.data()),
                                      static_cast<Uint32>(pitched.samples.size() * sizeof(int16_t)));
    if (!pitched.chunk) return base;
    auto& slot = effects[key];
    slot = std::move(pitched);
    return slot.chunk;
  }

  int FreeChannel() {
    for (int ch = 0; ch < mixChannels; ++ch) {
      if (!Mix_Playing(ch) && !Mix_Paused(ch)) return ch;
    }
    if (mixChannels >= MaxMixChannels) return -1;
    mixChannels = Mix_AllocateChannels(std::min(mixChannels * 2, MaxMixChannels));
    channelIds.resize(static_cast<std::size_t>(mixChannels), 0);
    return FreeChannel();
  }
};

SdlMixerBackend::SdlMixerBackend() : _impl(std::make_unique<Impl>()) {
  Impl& s = *_impl;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "audio: no audio device (%s); the game plays silently\n", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, Channels, ChunkSize) != 0) {
    std::fprintf(stderr, "audio: no audio device (%s); the game plays silently\n", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  s.frequency = frequency;
  s.format = format;
  s.channels = channels > 0 ? channels : Channels;
  s.mixChannels = Mix_AllocateChannels(InitialMixChannels);
  s.channelIds.assign(static_cast<std::size_t>(s.mixChannels), 0);
  s.open = true;
}

SdlMixerBackend::~SdlMixerBackend() {
  Impl& s = *_impl;
  if (!s.open) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, m] : s.musicCache) Mix_FreeMusic(m);
  for (auto& [key, e] : s.effects) Mix_FreeChunk(e.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::isOpen() const { return _impl->open; }

std::size_t SdlMixerBackend::cachedEffectCount() const { return _impl->effects.size(); }

uint64_t SdlMixerBackend::PlayMusic(const AudioClip& clip, bool loop, float volume) {
  Impl& s = *_impl;
  if (!s.open) return s.music = s.nextId++;
  Mix_Music* m = s.LoadMusic(clip.path().string());
  if (!m) {
    Mix_HaltMusic();
    s.music = 0;
    return 0;
  }
  Mix_VolumeMusic(ToMixVolume(volume));
  if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) {
    s.ReportOnce(clip.path().string(), "play music");
    s.music = 0;
    return 0;
  }
  s.musicPaused = false;
  if (s.allPaused) Mix_PauseMusic();
  return s.music = s.nextId++;
}

void SdlMixerBackend::StopMusic(uint64_t music) {
  Impl& s = *_impl;
  if (music == 0 || music != s.music) return;
  s.music = 0;
  s.musicPaused = false;
  if (s.open) Mix_HaltMusic();
}

void SdlMixerBackend::SetMusicVolume(uint64_t music, float volume) {
  Impl& s = *_impl;
  if (music == 0 || music != s.music || !s.open) return;
  Mix_VolumeMusic(ToMixVolume(volume));
}

void SdlMixerBackend::PauseMusic(uint64_t music) {
  Impl& s = *_impl;
  if (music == 0 || music != s.music) return;
  s.musicPaused = true;
  if (s.open) Mix_PauseMusic();
}

void SdlMixerBackend::ResumeMusic(uint64_t music) {
  Impl& s = *_impl;
  if (music == 0 || music != s.music) return;
  s.musicPaused = false;
  if (s.open && !s.allPaused) Mix_ResumeMusic();
}

uint64_t SdlMixerBackend::PlayEffect(const AudioClip& clip, float volume, float pitch) {
  Impl& s = *_impl;
  if (!s.open) return s.nextId++;
  const double p = std::clamp(std::isfinite(pitch) ? static_cast<double>(pitch) : 1.0, MinPitch, MaxPitch);
  Mix_Chunk* chunk = s.LoadEffect(clip.path().string(), p);
  if (!chunk) return 0;
  const int ch = s.FreeChannel();
  if (ch < 0) return 0;  // every channel busy: this effect is dropped
  Mix_Volume(ch, ToMixVolume(volume));
  if (Mix_PlayChannel(ch, chunk, 0) < 0) return 0;
  if (s.allPaused) Mix_Pause(ch);
  const uint64_t id = s.nextId++;
  s.channelIds[static_cast<std::size_t>(ch)] = id;
  return id;
}

void SdlMixerBackend::StopEffect(uint64_t effect) {
  Impl& s = *_impl;
  if (effect == 0 || !s.open) return;
  for (std::size_t ch = 0; ch < s.channelIds.size(); ++ch) {
    if (s.channelIds[ch] != effect) continue;
    s.channelIds[ch] = 0;
    Mix_HaltChannel(static_cast<int>(ch));
    return;
  }
}

void SdlMixerBackend::PauseAll() {
  Impl& s = *_impl;
  s.allPaused = true;
  if (!s.open) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void SdlMixerBackend::ResumeAll() {
  Impl& s = *_impl;
  s.allPaused = false;
  if (!s.open) return;
  Mix_Resume(-1);
  if (!s.musicPaused) Mix_ResumeMusic();
}

}  // namespace engine::sdl
