/*
 * Wraps a gem count in a value type with arithmetic, ordering and hashing, so it cannot be mixed
 * with a bare integer by accident. Operations return new values and leave their operands
 * unchanged.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Korvane::Scripts::Scenes::Common {

// Gems: only displayed. Built values are kept as given; only Add and Subtract bound the result,
// each on one side.
class Gem {
public:
    static constexpr int32_t MinValue = 0;
    static constexpr int32_t MaxValue = 999'999'999;

    constexpr Gem() = default;
    // Explicit, so an integer does not turn into gems unasked; nothing is checked, and -5 stays
    // -5.
    constexpr explicit Gem(int32_t intValue) : _value(intValue) {}

    constexpr int32_t IntValue() const { return _value; }

    Gem Add(Gem other) const;
    Gem Subtract(Gem other) const;

    int CompareTo(const Gem& other) const { return _value < other._value ? -1 : (_value > other._value ? 1 : 0); }
    bool Equals(const Gem& other) const { return _value == other._value; }
    int GetHashCode() const { return _value; }

    std::string ToString() const;

    friend Gem operator+(Gem a, Gem b) { return a.Add(b); }
    friend Gem operator-(Gem a, Gem b) { return a.Subtract(b); }
    friend Gem operator*(Gem a, int32_t b);
    friend Gem operator*(int32_t a, Gem b) { return b * a; }
    // Factors must be int32_t or float. A double converts equally well to both, so gem * 0.5 is
    // ambiguous and does not compile, while gem * 0.5f does.
    friend Gem operator*(Gem a, float b);
    friend Gem operator*(float a, Gem b) { return b * a; }
    friend Gem operator/(Gem a, int32_t b);
    friend Gem operator/(Gem a, float b);

    friend constexpr bool operator==(Gem a, Gem b) { return a._value == b._value; }
    friend constexpr auto operator<=>(Gem a, Gem b) { return a._value <=> b._value; }

private:
    int32_t _value = 0;
};

} // namespace Korvane::Scripts::Scenes::Common

// Lets Gem serve as a key in unordered containers; equal gems have equal values and therefore
// equal hashes.
template <>
struct std::hash<Korvane::Scripts::Scenes::Common::Gem> {
    std::size_t operator()(const Korvane::Scripts::Scenes::Common::Gem& v) const noexcept {
        return static_cast<std::size_t>(v.GetHashCode());
    }
};
