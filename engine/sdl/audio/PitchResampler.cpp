/*
 * Maps each output frame to the fractional input position i * pitch and blends the two input
 * frames around it, channel by channel.
 */
#include "engine/sdl/audio/PitchResampler.h"

#include <cmath>

namespace engine::sdl {

std::vector<int16_t> PitchResampler::Resample(const int16_t* samples, std::size_t frames, int channels,
                                              double pitch) {
  std::vector<int16_t> out;
  if (frames == 0 || channels <= 0 || !(pitch > 0)) return out;
  const auto ch = static_cast<std::size_t>(channels);
  // At pitch 2, 100 frames become 50 and the last reads position 98, so a stays below frames.
  const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames) / pitch));
  out.resize(outFrames * ch);
  for (std::size_t i = 0; i < outFrames; ++i) {
    const double pos = static_cast<double>(i) * pitch;
    const auto a = static_cast<std::size_t>(pos);
    // The last input frame has no successor and blends with itself.
    const std::size_t b = a + 1 < frames ? a + 1 : a;
    const double t = pos - static_cast<double>(a);
    for (std::size_t c = 0; c < ch; ++c) {
      const double v = samples[a * ch + c] * (1.0 - t) + samples[b * ch + c] * t;
      out[i * ch + c] = static_cast<int16_t>(std::lround(v));
    }
  }
  return out;
}

}  // namespace engine::sdl
