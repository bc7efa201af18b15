/*
 * Plays music and effects through SDL_mixer behind numeric ids, with the device opened either
 * inside the constructor or on an SDL thread. The opener fills a device record and raises a flag;
 * Ready, which the playback methods and a frame hook call, sees the flag and lets Settle join the
 * thread, copy the result and start music that waited. There is one current music id, and calls
 * with an older one do nothing, while effects are found by the id stored for their channel. Loaded
 * music and chunks stay cached until the destructor, which stops playback before freeing them.
 */
#include "engine/sdl/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/sdl/audio/PitchResampler.h"

namespace engine::sdl {

namespace {

constexpr int Frequency = SdlMixerBackend::Frequency;
constexpr int Channels = SdlMixerBackend::Channels;
constexpr int ChunkSize = SdlMixerBackend::ChunkSize;
constexpr int InitialMixChannels = 16;
constexpr int MaxMixChannels = 128;
// Pitches closer than this share one resampled chunk.
constexpr double PitchStep = 1.0 / 1000.0;
constexpr double MinPitch = 0.1;
constexpr double MaxPitch = 4.0;

int ToMixVolume(float volume) {
  // Written as a negated test so that NaN is silent too; 0.5 gives 64 of the mixer's 128.
  if (!(volume >= 0)) return 0;
  return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

// What opening the device found.
struct Device {
  bool open = false;
  std::string error;
  int frequency = Frequency;
  Uint16 format = AUDIO_S16SYS;
  int channels = Channels;
};

Device OpenDevice() {
  Device d;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    d.error = SDL_GetError();
    return d;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, Channels, ChunkSize) != 0) {
    d.error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return d;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  d.frequency = frequency;
  d.format = format;
  // LoadEffect divides by the channel count, so a zero must not get through.
  d.channels = channels > 0 ? channels : Channels;
  d.open = true;
  return d;
}

}  // namespace

struct SdlMixerBackend::Impl {
  struct Effect {
    Mix_Chunk* chunk = nullptr;
    std::vector<int16_t> samples;  // owns the bytes of a resampled chunk
  };

  bool open = false;
  bool settled = false;  // the opening's outcome has been taken over
  int frequency = Frequency;
  Uint16 format = AUDIO_S16SYS;
  int channels = Channels;
  int mixChannels = 0;

  uint64_t nextId = 1;
  // Current music, 0 for none. It is set even while the device is opening, so the caller's id can
  // pause or stop music that has not started yet.
  uint64_t music = 0;
  bool musicPaused = false;  // by the game, as against the whole mixer
  bool allPaused = false;
  std::map<std::string, Mix_Music*> musicCache;
  // Keyed by path and pitch in thousandths, so 1000 is the clip as loaded.
  std::map<std::pair<std::string, long>, Effect> effects;
  // An id stays after its effect has ended, until the channel is used again.
  std::vector<uint64_t> channelIds;  // effect id playing on each mix channel
  std::set<std::string> reported;    // files that failed to decode, told once each

  // Opening in the background: the thread writes `device` and then sets `opened`; the frame loop
  // reads `device` only after seeing `opened`, and joins the thread before anything else.
  // An SDL thread, not a std::thread: SDL frees what it keeps per thread only for its own.
  SDL_Thread* opener = nullptr;
  std::function<void()> beforeOpen;
  std::atomic<bool> opened{false};
  Device device;
  Engine* engine = nullptr;
  int hook = 0;
  struct PendingMusic {
    std::string path;
    bool loop;
    float volume;
  };
  std::optional<PendingMusic> pendingMusic;  // asked for while the device was opening

  // True when the device is open and ours.
  bool Ready() {
    // The acquire pairs with the release in OpenInBackground: once the flag reads true, device is
    // completely written.
    if (!settled && opened.load(std::memory_order_acquire)) Settle();
    return open;
  }

  // The constructor also calls this directly, so both ways of opening take the same path.
  static int OpenInBackground(void* impl) {
    auto& s = *static_cast<Impl*>(impl);
    if (s.beforeOpen) s.beforeOpen();
    s.device = OpenDevice();
    s.opened.store(true, std::memory_order_release);
    return 0;
  }

  void Join() {
    if (opener) SDL_WaitThread(opener, nullptr);
    opener = nullptr;
  }

  // Runs once, guarded by settled. WaitForDevice may call it before the flag is up; Join then does
  // the waiting, and device can be read after it.
  void Settle() {
    Join();
    settled = true;
    if (engine && hook) engine->RemovePhaseHook(hook);
    hook = 0;
    // After a failed opening, open stays false: play calls still hand out ids, but make no sound.
    if (!device.open) {
      pendingMusic.reset();
      std::fprintf(stderr, "audio: no audio device (%s); the game plays silently\n", device.error.c_str());
      return;
    }
    frequency = device.frequency;
    format = device.format;
    channels = device.channels;
    mixChannels = Mix_AllocateChannels(InitialMixChannels);
    channelIds.assign(static_cast<std::size_t>(mixChannels), 0);
    open = true;
    // The slot is emptied before the start. A failed start clears music, so the id given out
    // earlier matches nothing from then on.
    if (auto m = std::exchange(pendingMusic, std::nullopt); m && music != 0) {
      if (!StartMusic(m->path, m->loop, m->volume)) music = 0;
    }
  }

  bool StartMusic(const std::string& path, bool loop, float volume) {
    Mix_Music* m = LoadMusic(path);
    if (!m) {
      // The earlier track is stopped as well, because PlayMusic gives up its id when the new one
      // fails.
      Mix_HaltMusic();
      return false;
    }
    Mix_VolumeMusic(ToMixVolume(volume));
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) {
      ReportOnce(path, "play music");
      return false;
    }
    // Mix_PlayMusic starts the stream running, so a pause asked for before the start has to be
    // applied again.
    if (musicPaused || allPaused) Mix_PauseMusic();
    return true;
  }

  void ReportOnce(const std::string& path, const char* what) {
    // insert tells whether the path is new, so a broken effect played every frame prints one line.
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

  // The pitch is rounded to thousandths, so 1.2504 becomes step 1250 and shares the chunk of 1.25.
  // The unpitched chunk is loaded and cached first, since resampled ones are made from it.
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
    // The resampler reads 16-bit samples; in any other device format the effect plays at its own
    // pitch.
    if (step == unit || format != AUDIO_S16SYS) return base;

    Effect pitched;
    const std::size_t frames = base->alen / (sizeof(int16_t) * static_cast<std::size_t>(channels));
    pitched.samples = PitchResampler::Resample(reinterpret_cast<const int16_t*>(base->abuf), frames, channels,
                                               static_cast<double>(step) * PitchStep);
    // A very short clip can vanish: one frame at pitch 2 gives floor(0.5) = 0 frames, so the base
    // chunk plays instead.
    if (pitched.samples.empty()) return base;
    // Mix_QuickLoad_RAW does not copy, so the chunk points into the samples vector. Moving the
    // vector into the map keeps its buffer and thus the pointer; copying it, or changing its size
    // later, would leave the chunk dangling.
    pitched.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched.samples.data()),
                                      static_cast<Uint32>(pitched.samples.size() * sizeof(int16_t)));
    if (!pitched.chunk) return base;
    auto& slot = effects[key];
    slot = std::move(pitched);
    return slot.chunk;
  }

  // Takes the lowest idle channel. When all are busy the pool doubles, from 16 to 32 and so on up
  // to 128, and the search runs again; with 128 busy the answer is -1.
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

SdlMixerBackend::SdlMixerBackend(Opening opening, std::function<void()> beforeOpen)
    : _impl(std::make_unique<Impl>()) {
  Impl& s = *_impl;
  // Set before the thread starts, because OpenInBackground reads it there.
  s.beforeOpen = std::move(beforeOpen);
  if (opening == Opening::InBackground) s.opener = SDL_CreateThread(&Impl::OpenInBackground, "audio open", &s);
  if (!s.opener) {  // asked to open now, or no thread to open it on
    Impl::OpenInBackground(&s);
    s.Settle();
    return;
  }
  // Music asked for early starts on the first frame after the device opened, even if nothing
  // else touches the mixer by then.
  if ((s.engine = Engine::TryCurrent())) s.hook = s.engine->AddPhaseHook(FramePhase::Input, [&s] { s.Ready(); });
}

SdlMixerBackend::~SdlMixerBackend() {
  Impl& s = *_impl;
  // Waits for the thread and drops waiting music so that Settle does not start it. Settle must
  // still run: it removes the hook that refers to this Impl and sets open for the cleanup below.
  if (!s.settled) {
    s.Join();
    s.pendingMusic.reset();
    s.Settle();
  }
  if (!s.open) return;
  // Playback stops before the caches are freed, since channels and the music stream read from
  // them.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, m] : s.musicCache) Mix_FreeMusic(m);
  // Base and resampled chunks have entries of their own, so no chunk is freed twice; the sample
  // vectors go later, with Impl.
  for (auto& [key, e] : s.effects) Mix_FreeChunk(e.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::WaitForDevice() {
  Impl& s = *_impl;
  if (!s.settled) s.Settle();
  return s.open;
}

bool SdlMixerBackend::isOpen() const { return _impl->Ready(); }

std::size_t SdlMixerBackend::cachedEffectCount() const { return _impl->effects.size(); }

uint64_t SdlMixerBackend::PlayMusic(const AudioClip& clip, bool loop, float volume) {
  Impl& s = *_impl;
  // A new track does not inherit the pause of the one before; a PauseAll still holds it through
  // allPaused.
  s.musicPaused = false;
  if (!s.Ready()) {
    // The latest request replaces an earlier one. Once the opening has failed nothing is stored,
    // yet the caller still gets an id.
    if (!s.settled) s.pendingMusic = Impl::PendingMusic{clip.path().string(), loop, volume};
    return s.music = s.nextId++;
  }
  if (!s.StartMusic(clip.path().string(), loop, volume)) {
    s.music = 0;
    return 0;
  }
  return s.music = s.nextId++;
}

void SdlMixerBackend::StopMusic(uint64_t music) {
  Impl& s = *_impl;
  // An owner of a replaced track holds an old id and so cannot stop the present one.
  if (music == 0 || music != s.music) return;
  s.music = 0;
  s.musicPaused = false;
  s.pendingMusic.reset();
  if (s.Ready()) Mix_HaltMusic();
}

void SdlMixerBackend::SetMusicVolume(uint64_t music, float volume) {
  Impl& s = *_impl;
  if (music == 0 || music != s.music) return;
  // Waiting music starts with its stored volume, so the change has to go there.
  if (s.pendingMusic) s.pendingMusic->volume = volume;
  if (s.Ready()) Mix_VolumeMusic(ToMixVolume(volume));
}

void SdlMixerBackend::PauseMusic(uint64_t music) {
  Impl& s = *_impl;
  if (music == 0 || music != s.music) return;
  s.musicPaused = true;
  if (s.Ready()) Mix_PauseMusic();
}

void SdlMixerBackend::ResumeMusic(uint64_t music) {
  Impl& s = *_impl;
  if (music == 0 || music != s.music) return;
  s.musicPaused = false;
  // While everything is paused only the flag changes; ResumeAll then restarts the stream.
  if (s.Ready() && !s.allPaused) Mix_ResumeMusic();
}

uint64_t SdlMixerBackend::PlayEffect(const AudioClip& clip, float volume, float pitch) {
  Impl& s = *_impl;
  // Silent, or still opening: an effect is of its moment, so it is not kept for later.
  if (!s.Ready()) return s.nextId++;
  // A NaN or infinite pitch counts as 1. The clamp keeps a resampled clip between a quarter and
  // ten times its length.
  const double p = std::clamp(std::isfinite(pitch) ? static_cast<double>(pitch) : 1.0, MinPitch, MaxPitch);
  Mix_Chunk* chunk = s.LoadEffect(clip.path().string(), p);
  if (!chunk) return 0;
  const int ch = s.FreeChannel();
  if (ch < 0) return 0;  // every channel busy: this effect is dropped
  Mix_Volume(ch, ToMixVolume(volume));
  if (Mix_PlayChannel(ch, chunk, 0) < 0) return 0;
  // Held at once on its channel, to be heard after ResumeAll.
  if (s.allPaused) Mix_Pause(ch);
  const uint64_t id = s.nextId++;
  s.channelIds[static_cast<std::size_t>(ch)] = id;
  return id;
}

void SdlMixerBackend::StopEffect(uint64_t effect) {
  Impl& s = *_impl;
  if (effect == 0 || !s.Ready()) return;
  for (std::size_t ch = 0; ch < s.channelIds.size(); ++ch) {
    if (s.channelIds[ch] != effect) continue;
    s.channelIds[ch] = 0;
    Mix_HaltChannel(static_cast<int>(ch));
    return;
  }
}

void SdlMixerBackend::PauseAll() {
  Impl& s = *_impl;
  // Set before Ready, which may take the device over and start waiting music; StartMusic must
  // already see the pause.
  s.allPaused = true;
  if (!s.Ready()) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void SdlMixerBackend::ResumeAll() {
  Impl& s = *_impl;
  s.allPaused = false;
  if (!s.Ready()) return;
  Mix_Resume(-1);
  // Music that the game paused by itself stays paused.
  if (!s.musicPaused) Mix_ResumeMusic();
}

}  // namespace engine::sdl
