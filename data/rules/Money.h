/*
 * Wraps a gold amount in a value type, so that a plain int can't turn into one unnoticed.
 * Arithmetic results pass back through the explicit constructor, so a Money holds 0 to 999,999,999
 * at all times. The + and - operators forward to Add and Subtract, and a product with the number
 * on the left swaps its operands, so each rule sits in one place.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Korvane::Scripts::Scenes::Common {

// Gold: prices, the wallet, sales and costs. Every construction clamps into the range, so sums
// and differences stay bounded both ways.
class Money {
public:
    static constexpr int32_t MinValue = 0;
    static constexpr int32_t MaxValue = 999'999'999;

    constexpr Money() = default;
    // Out-of-range input moves to the nearer bound without an error: -5 becomes 0 and
    // 2,000,000,000 becomes 999,999,999.
    constexpr explicit Money(int32_t intValue) : _value(Clamp(intValue)) {}

    constexpr int32_t IntValue() const { return _value; }

    Money Add(Money money) const;
    Money Subtract(Money money) const;

    int CompareTo(const Money& other) const { return _value < other._value ? -1 : (_value > other._value ? 1 : 0); }
    bool Equals(const Money& other) const { return _value == other._value; }
    int GetHashCode() const { return _value; }
    // Grouped digits and a smaller "G": "1,234,567<size=-4>G</size>".
    std::string ToString() const;

    friend Money operator+(Money a, Money b) { return a.Add(b); }
    friend Money operator-(Money a, Money b) { return a.Subtract(b); }
    friend Money operator*(Money a, int32_t b);
    friend Money operator*(int32_t a, Money b) { return b * a; }
    friend Money operator*(Money a, float b);
    friend Money operator*(float a, Money b) { return b * a; }
    friend Money operator/(Money a, int32_t b);
    friend Money operator/(Money a, float b);

    friend constexpr bool operator==(Money a, Money b) { return a._value == b._value; }
    friend constexpr auto operator<=>(Money a, Money b) { return a._value <=> b._value; }

private:
    static constexpr int32_t Clamp(int32_t v) { return v < MinValue ? MinValue : (v > MaxValue ? MaxValue : v); }

    int32_t _value = 0;
};

} // namespace Korvane::Scripts::Scenes::Common

template <>
struct std::hash<Korvane::Scripts::Scenes::Common::Money> {
    std::size_t operator()(const Korvane::Scripts::Scenes::Common::Money& m) const noexcept {
        // The value is never negative, so the cast to an unsigned type keeps it unchanged.
        return static_cast<std::size_t>(m.GetHashCode());
    }
};
