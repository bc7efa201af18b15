/*
 * Works out how long a WAV file plays from its chunk headers, without reading the samples.
 * ReadDuration loads at most the first 64 KB and WavDuration walks the chunks there: "fmt "
 * supplies the byte rate, and "data" then ends the walk with its size divided by that rate.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace engine {

namespace {

// The "fmt " and "data" chunk headers sit well within this, even after LIST/INFO chunks.
constexpr std::size_t WavHeadBytes = 64 * 1024;

uint32_t ReadLittleEndian32(std::string_view b, std::size_t at) {
  return uint32_t{static_cast<unsigned char>(b[at])} |
         (uint32_t{static_cast<unsigned char>(b[at + 1])} << 8) |
         (uint32_t{static_cast<unsigned char>(b[at + 2])} << 16) |
         (uint32_t{static_cast<unsigned char>(b[at + 3])} << 24);
}

}  // namespace

std::optional<double> AudioClip::WavDuration(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
  uint32_t byteRate = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string_view id = b.substr(at, 4);
    const uint32_t size = ReadLittleEndian32(b, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > b.size()) return std::nullopt;
      byteRate = ReadLittleEndian32(b, body + 8);
    } else if (id == "data") {
      // A "data" chunk met before "fmt ", or a zero rate, gives nothing instead of a division by
      // zero.
      if (byteRate == 0) return std::nullopt;
      // Uses the size the chunk declares, so its samples need not be in the buffer: 176400 bytes
      // at 88200 per second give 2 seconds.
      return static_cast<double>(size) / byteRate;
    }
    // Chunks are padded to an even length.
    at = body + size + (size & 1u);
  }
  return std::nullopt;
}

std::optional<double> AudioClip::ReadDuration(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string head(WavHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return WavDuration(head);
}

}  // namespace engine
