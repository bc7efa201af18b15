/*
 * Turns a rate choice into two numbers: a target frame rate, passed to the engine at once, and a
 * render interval, which is only stored in an engine service for RenderInterval to return. The two
 * are set separately, so setting one leaves the other as it was.
 */
#include "foundation/FrameRateSetter.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace Korvane::Scripts::Utility {

namespace {

// The runtime draws every frame; the chosen interval is kept per run for the front end to read.
struct RenderIntervalSetting : engine::EngineService {
    int interval = 1;
};

} // namespace

int FrameRateSetter::FrameRateValue(Rate rate) {
    switch (rate) {
    case Rate::Low: return 30;
    case Rate::Middle: return 45;
    case Rate::High: return 60;
    }
    // Reached by a number cast to Rate that is no member, such as 3.
    throw std::out_of_range("no frame rate for rate " + std::to_string(static_cast<int>(rate)));
}

int FrameRateSetter::RenderIntervalValue(Rate rate) {
    switch (rate) {
    case Rate::Low: return 3;
    case Rate::Middle: return 2;
    case Rate::High: return 1;
    }
    throw std::out_of_range("no render interval for rate " + std::to_string(static_cast<int>(rate)));
}

void FrameRateSetter::SetBaseFrameRate(Rate rate) { engine::Engine::Current().SetTargetFrameRate(FrameRateValue(rate)); }

void FrameRateSetter::SetRenderFrameRate(Rate rate) {
    // A rate that throws leaves the stored interval unchanged.
    engine::Engine::Current().Service<RenderIntervalSetting>().interval = RenderIntervalValue(rate);
}

int FrameRateSetter::RenderInterval() { return engine::Engine::Current().Service<RenderIntervalSetting>().interval; }

} // namespace Korvane::Scripts::Utility
