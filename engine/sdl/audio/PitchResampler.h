#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::sdl {

// Plays interleaved 16-bit samples faster (pitch > 1, shorter and higher) or slower by linear
// interpolation between neighbouring frames.
class PitchResampler {
 public:
  static std::vector<int16_t> Resample(const int16_t* samples, std::size_t frames, int channels,
                                       double pitch);
};

}  // namespace engine::sdl
