#pragma once

namespace Korvane::Scripts::Scenes::Common {

// A ratio. Built values are kept as given; only Add and Subtract bound the result.
class Rate {
public:
    static constexpr float Max = 1.0f;
    static constexpr float Min = 0.0f;

    constexpr Rate() = default;
    constexpr explicit Rate(float value) : _value(value) {}

    static constexpr Rate FromValue(float value) { return Rate(value); }
    static constexpr Rate FromPercent(int percent) { return Rate(static_cast<float>(percent) / 100.0f); }

    constexpr float Value() const { return _value; }
    // Truncated: 0.999 is 99.
    int Percent() const;

    Rate Add(Rate rate) const;
    Rate Subtract(Rate rate) const;
    constexpr Rate Multiply(Rate rate) const { return Rate(_value * rate._value); }

private:
    float _value = 0.0f;
};

} // namespace Korvane::Scripts::Scenes::Common
