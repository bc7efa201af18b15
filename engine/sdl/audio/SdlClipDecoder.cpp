/*
 * Keeps the mixer open for the object's lifetime and uses it to turn files into samples or to
 * probe them as music streams. The constructor records in _open whether the device opened; both
 * queries give nothing without it, and the destructor then has nothing to close.
 */
#include "engine/sdl/audio/SdlClipDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/sdl/audio/SdlMixerBackend.h"

namespace engine::sdl {

namespace {

// As the game's back end opens the mixer.
constexpr int Frequency = SdlMixerBackend::Frequency;
constexpr int Channels = SdlMixerBackend::Channels;
constexpr int ChunkSize = SdlMixerBackend::ChunkSize;

}  // namespace

SdlClipDecoder::SdlClipDecoder() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, Channels, ChunkSize) != 0) {
    // Undone here, since the destructor does nothing while _open is false.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  _open = true;
}

SdlClipDecoder::~SdlClipDecoder() {
  if (!_open) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<SdlClipDecoder::Decoded> SdlClipDecoder::DecodeEffect(const std::filesystem::path& path) const {
  if (!_open) return std::nullopt;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The copy below takes the chunk's bytes as 16-bit samples, so a mixer running in another format
  // is refused.
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS) return std::nullopt;
  Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
  if (!chunk) return std::nullopt;
  Decoded out;
  out.frequency = frequency;
  out.channels = channels;
  // alen counts bytes: 4096 of them are 2048 samples, or 1024 stereo frames.
  out.samples.resize(chunk->alen / sizeof(int16_t));
  std::memcpy(out.samples.data(), chunk->abuf, out.samples.size() * sizeof(int16_t));
  Mix_FreeChunk(chunk);
  return out;
}

std::optional<double> SdlClipDecoder::OpenAsMusic(const std::filesystem::path& path) const {
  if (!_open) return std::nullopt;
  Mix_Music* music = Mix_LoadMUS(path.string().c_str());
  if (!music) return std::nullopt;
  const double seconds = Mix_MusicDuration(music);
  Mix_FreeMusic(music);
  return seconds;
}

}  // namespace engine::sdl
