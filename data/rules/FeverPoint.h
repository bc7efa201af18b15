#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "data/rules/Rate.h"

namespace Korvane::Scripts::Scenes::Common {

// The fever gauge. Built values are kept as given; only Add and Subtract bound the result.
class FeverPoint {
public:
    static constexpr int32_t MinValue = 0;
    static constexpr int32_t MaxValue = 1'000;
    // Points a fever-gauge reward grants.
    static constexpr int32_t RewardBonus = MaxValue / 2;

    constexpr FeverPoint() = default;
    constexpr explicit FeverPoint(int32_t intValue) : _value(intValue) {}

    constexpr int32_t IntValue() const { return _value; }

    FeverPoint Add(FeverPoint other) const;
    FeverPoint Subtract(FeverPoint other) const;
    // How full the gauge is: a value above the maximum reads 1, a negative one stays negative.
    Rate GetChargeRate() const;

    int CompareTo(const FeverPoint& other) const { return _value < other._value ? -1 : (_value > other._value ? 1 : 0); }
    bool Equals(const FeverPoint& other) const { return _value == other._value; }
    int GetHashCode() const { return _value; }

    friend FeverPoint operator+(FeverPoint a, FeverPoint b) { return a.Add(b); }
    friend FeverPoint operator-(FeverPoint a, FeverPoint b) { return a.Subtract(b); }
    friend constexpr bool operator==(FeverPoint a, FeverPoint b) { return a._value == b._value; }
    friend constexpr auto operator<=>(FeverPoint a, FeverPoint b) { return a._value <=> b._value; }

private:
    int32_t _value = 0;
};

} // namespace Korvane::Scripts::Scenes::Common

template <>
struct std::hash<Korvane::Scripts::Scenes::Common::FeverPoint> {
    std::size_t operator()(const Korvane::Scripts::Scenes::Common::FeverPoint& v) const noexcept {
        return static_cast<std::size_t>(v.GetHashCode());
    }
};
