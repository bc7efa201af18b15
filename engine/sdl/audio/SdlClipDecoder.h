#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine::sdl {

// Decodes sound files with the mixer's own decoders, in the format the game's back end mixes
// (44.1 kHz, 16-bit, stereo), so checks over the content hear what the game would play. Opens
// the audio device itself; the dummy driver serves.
class SdlClipDecoder {
 public:
  struct Decoded {
    int frequency = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved
  };

  SdlClipDecoder();
  ~SdlClipDecoder();
  SdlClipDecoder(const SdlClipDecoder&) = delete;
  SdlClipDecoder& operator=(const SdlClipDecoder&) = delete;

  bool isOpen() const { return _open; }

  // The whole file decoded as an effect is; nothing when it does not decode.
  std::optional<Decoded> DecodeEffect(const std::filesystem::path& path) const;
  // Whether the file opens as a music stream, and its length in seconds (negative when the
  // decoder cannot tell); nothing when it does not open.
  std::optional<double> OpenAsMusic(const std::filesystem::path& path) const;

 private:
  bool _open = false;
};

}  // namespace engine::sdl
