/*
 * Wraps popularity points in a value type with arithmetic, ordering, hashing and text. The
 * constructor does no range check, so the limits hold only where Add or Subtract applies them, and
 * code that reads a value may meet one outside them. The + and - operators forward to those two
 * methods, and a product with the number on the left is turned round, so both orders give the same
 * result.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Korvane::Scripts::Scenes::Common {

// Popularity points and the rank-up thresholds. Built values are kept as given; only Add and
// Subtract bound the result, each on one side.
class Popularity {
public:
    // Floor for Subtract alone; neither the constructor nor Add applies it.
    static constexpr int32_t MinValue = 0;
    // Cap for Add alone: 999,999,999 times 2 stays 1,999,999,998.
    static constexpr int32_t MaxValue = 999'999'999;

    constexpr Popularity() = default;
    constexpr explicit Popularity(int32_t intValue) : _value(intValue) {}

    constexpr int32_t IntValue() const { return _value; }

    Popularity Add(Popularity other) const;
    Popularity Subtract(Popularity other) const;

    int CompareTo(const Popularity& other) const { return _value < other._value ? -1 : (_value > other._value ? 1 : 0); }
    bool Equals(const Popularity& other) const { return _value == other._value; }
    int GetHashCode() const { return _value; }
    // Grouped digits and a smaller "P".
    std::string ToString() const;

    friend Popularity operator+(Popularity a, Popularity b) { return a.Add(b); }
    friend Popularity operator-(Popularity a, Popularity b) { return a.Subtract(b); }
    friend Popularity operator*(Popularity a, int32_t b);
    friend Popularity operator*(int32_t a, Popularity b) { return b * a; }
    friend Popularity operator*(Popularity a, float b);
    friend Popularity operator*(float a, Popularity b) { return b * a; }
    friend Popularity operator/(Popularity a, int32_t b);
    friend Popularity operator/(Popularity a, float b);

    friend constexpr bool operator==(Popularity a, Popularity b) { return a._value == b._value; }
    friend constexpr auto operator<=>(Popularity a, Popularity b) { return a._value <=> b._value; }

private:
    int32_t _value = 0;
};

} // namespace Korvane::Scripts::Scenes::Common

template <>
struct std::hash<Korvane::Scripts::Scenes::Common::Popularity> {
    // Agrees with Equals, as both rest on the same int.
    std::size_t operator()(const Korvane::Scripts::Scenes::Common::Popularity& v) const noexcept {
        return static_cast<std::size_t>(v.GetHashCode());
    }
};
