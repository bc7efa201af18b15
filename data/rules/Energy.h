/*
 * Holds an energy amount that stays between 0 and 9,999, because the constructor clamps and no
 * method changes a built value in place. Arithmetic returns a new Energy, and the operators
 * forward to Add and Subtract.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Scripts::Scenes::Common {

// Energy for crafting help. Clamped into its range whenever one is built.
class Energy {
public:
    static constexpr int32_t MinValue = 0;
    static constexpr int32_t MaxValue = 9'999;

    constexpr Energy() = default;
    // Out-of-range input is adjusted silently, not refused: -5 becomes 0 and 12,000 becomes 9,999.
    constexpr explicit Energy(int32_t intValue) : _value(Clamp(intValue)) {}

    constexpr int32_t IntValue() const { return _value; }

    Energy Add(Energy energy) const;
    Energy Subtract(Energy energy) const;

    int CompareTo(const Energy& other) const { return _value < other._value ? -1 : (_value > other._value ? 1 : 0); }
    std::string ToString() const { return std::to_string(_value); }

    friend Energy operator+(Energy a, Energy b) { return a.Add(b); }
    // Clamping happens at each step, so order matters: 5 - 10 + 3 gives 3, while 5 + 3 - 10 gives
    // 0.
    friend Energy operator-(Energy a, Energy b) { return a.Subtract(b); }
    friend constexpr bool operator==(Energy a, Energy b) { return a._value == b._value; }
    friend constexpr auto operator<=>(Energy a, Energy b) { return a._value <=> b._value; }

private:
    static constexpr int32_t Clamp(int32_t v) { return v < MinValue ? MinValue : (v > MaxValue ? MaxValue : v); }

    int32_t _value = 0;
};

} // namespace Korvane::Scripts::Scenes::Common
