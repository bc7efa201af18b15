#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/TimeSpan.h"

namespace Korvane::Scripts::Utility {

// Number conversions and loops with the game's integer semantics: conversions to int truncate
// toward zero and saturate at the int range.
class PrimitiveExtensions {
public:
    PrimitiveExtensions() = delete;

    static float ToFloat(int32_t value) { return static_cast<float>(value); }
    static float ToFloat(double value) { return static_cast<float>(value); }
    static int32_t ToInt(float value);
    static int32_t ToInt(double value);
    // min below min; value below max; else max.
    static int32_t Clamped(int32_t value, int32_t min, int32_t max);
    static float Clamped(float value, float min, float max);
    // value x 100, truncated, on the float's 7-significant-digit decimal value: 0.29 gives 29.
    static int32_t ToPercent(float value);
    static float ToRate(int32_t value) { return static_cast<float>(value) / 100.0f; }
    static engine::TimeSpan ToTimeSpanSeconds(float seconds);
    // action(0) .. action(n - 1); nothing for n <= 0.
    static void Times(int32_t n, const std::function<void(int32_t)>& action);
    static void Times(int32_t n, const std::function<void()>& action);
};

} // namespace Korvane::Scripts::Utility
