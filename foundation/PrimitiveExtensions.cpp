/*
 * Implements the number conversions, clamps and counted loops, leaving the int range check to
 * CsMath's saturating conversion.
 */
#include "foundation/PrimitiveExtensions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/CsMath.h"

namespace Korvane::Scripts::Utility {

int32_t PrimitiveExtensions::ToInt(float value) { return engine::CsMath::SaturatingToInt32(value); }

int32_t PrimitiveExtensions::ToInt(double value) { return engine::CsMath::SaturatingToInt32(value); }

// The first test wins when the bounds are crossed: Clamped(5, 10, 0) gives 10, while Clamped(15,
// 10, 0) falls through to 0.
int32_t PrimitiveExtensions::Clamped(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value < max) return value;
    return max;
}

// A NaN fails both comparisons and comes back unchanged.
float PrimitiveExtensions::Clamped(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int32_t PrimitiveExtensions::ToPercent(float value) {
    // A float becomes a decimal of 7 significant digits: m x 10^(e - 6) with a 7-digit m. Times
    // 100 is m x 10^(e - 4); the int conversion truncates toward zero. Values beyond the int
    // range (and NaN) would not convert at all; they saturate (NaN gives 0).
    if (std::isnan(value)) return 0;
    // Infinity prints without digits, so it has to be answered before the text is parsed.
    if (std::isinf(value)) return value > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
    const bool negative = buffer[0] == '-';
    const char* p = buffer + (negative ? 1 : 0);
    int64_t mantissa = 0;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') mantissa = mantissa * 10 + (*p - '0');
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // 0.29 prints as 2.900000e-01: the mantissa is 2900000, the exponent -1 and the shift -5, so
    // 2900000 / 100000 gives 29.
    const int shift = exponent - 4;
    double magnitude;
    if (shift >= 0) {
        magnitude = static_cast<double>(mantissa) * std::pow(10.0, shift);
    } else if (shift > -18) {
        // Integer division does the truncating. The sign was taken off earlier, so -0.29 gives -29
        // by the same path.
        int64_t divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        magnitude = static_cast<double>(mantissa / divisor);
    } else {
        // A 7-digit mantissa already divides to 0 from shift -7 on; stopping here keeps the
        // divisor within 64 bits for tiny floats.
        magnitude = 0;
    }
    return engine::CsMath::SaturatingToInt32(negative ? -magnitude : magnitude);
}

engine::TimeSpan PrimitiveExtensions::ToTimeSpanSeconds(float seconds) {
    return engine::TimeSpan::FromSeconds(static_cast<double>(seconds));
}

void PrimitiveExtensions::Times(int32_t n, const std::function<void(int32_t)>& action) {
    for (int32_t i = 0; i < n; ++i) action(i);
}

void PrimitiveExtensions::Times(int32_t n, const std::function<void()>& action) {
    for (int32_t i = 0; i < n; ++i) action();
}

} // namespace Korvane::Scripts::Utility
