#pragma once

namespace Korvane::Scripts::Utility {

// The game's frame-rate choices: the target frame rate and how often a frame is drawn.
class FrameRateSetter {
public:
    FrameRateSetter() = delete;

    enum class Rate : int { Low = 0, Middle = 1, High = 2 };

    // Target frames per second of a rate: 30, 45 or 60.
    static int FrameRateValue(Rate rate);
    // One drawn frame in every n: 3, 2 or 1.
    static int RenderIntervalValue(Rate rate);

    static void SetBaseFrameRate(Rate rate);
    static void SetRenderFrameRate(Rate rate);
    // The render interval last set in this run; 1 (every frame) until then.
    static int RenderInterval();
};

} // namespace Korvane::Scripts::Utility
