#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// C# integer and float semantics the game's rules depend on, spelled out for C++:
// unchecked 32-bit arithmetic wraps, float-to-int conversions saturate, and Math.Round
// rounds half to even.
namespace engine::CsMath {

// Unchecked int arithmetic: two's-complement wrap-around, no undefined behaviour.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
constexpr int32_t WrapNeg(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
constexpr int64_t WrapAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
constexpr int64_t WrapSub(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
constexpr int64_t WrapMul(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
// (int)someLong in unchecked C#: keeps the low 32 bits.
constexpr int32_t WrapToInt32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// (int)x for a float or double: truncation toward zero; NaN -> 0; beyond the range saturates.
constexpr int32_t SaturatingToInt32(double v) {
    if (v != v) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
constexpr int64_t SaturatingToInt64(double v) {
    if (v != v) return 0;
    if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}
// C#'s (int) cast spelled as such, for call sites that mirror a cast.
constexpr int32_t TruncateToInt32(double v) { return SaturatingToInt32(v); }
constexpr int64_t TruncateToInt64(double v) { return SaturatingToInt64(v); }
// A long clamped into the int range instead of wrapped, for values the rules bound.
constexpr int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Math.Round(x): half to even.
inline double Round(double v) { return std::nearbyint(v); }
inline float Round(float v) { return std::nearbyint(v); }

inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr double Clamp(double value, double min, double max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr int64_t Clamp(int64_t value, int64_t min, int64_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    if (a != b) return Clamp01((value - a) / (b - a));
    return 0.0f;
}

inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Half to even, then saturating: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
inline int32_t RoundToInt(float f) { return SaturatingToInt32(std::nearbyint(static_cast<double>(f))); }
inline int32_t FloorToInt(float f) { return SaturatingToInt32(std::floor(static_cast<double>(f))); }
inline int32_t CeilToInt(float f) { return SaturatingToInt32(std::ceil(static_cast<double>(f))); }

// 1 for zero and positive values, -1 for negative ones (the game engine's convention, not Math.Sign).
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float diff = target - current;
    if ((diff < 0 ? -diff : diff) <= maxDelta) return target;
    return current + Sign(diff) * maxDelta;
}

// t wrapped into [0, length].
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// t bouncing between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

} // namespace engine::CsMath
