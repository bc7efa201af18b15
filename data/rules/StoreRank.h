/*
 * Wraps a rank number in a value type with bounded steps up and down, ordering, hashing and text.
 * The + and - operators forward to Add and Subtract, which treat both operands as plain numbers,
 * so a step is itself written as a StoreRank: rank 3 plus StoreRank(1) is rank 4. The constructor
 * checks nothing.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Korvane::Scripts::Scenes::Common {

// The store rank. Built values are kept as given; only Add and Subtract bound the result.
class StoreRank {
public:
    static constexpr int32_t MinValue = 1;
    static constexpr int32_t MaxValue = 7;

    // A default rank holds 0, below MinValue, so it differs from each rank in the range.
    constexpr StoreRank() = default;
    constexpr explicit StoreRank(int32_t intValue) : _value(intValue) {}

    constexpr int32_t IntValue() const { return _value; }

    StoreRank Add(StoreRank other) const;
    StoreRank Subtract(StoreRank other) const;
    // Exact match only: a rank built as 8 does not count as the maximum.
    constexpr bool IsMax() const { return _value == MaxValue; }

    int CompareTo(const StoreRank& other) const { return _value < other._value ? -1 : (_value > other._value ? 1 : 0); }
    bool Equals(const StoreRank& other) const { return _value == other._value; }
    int GetHashCode() const { return _value; }
    std::string ToString() const { return std::to_string(_value); }

    friend StoreRank operator+(StoreRank a, StoreRank b) { return a.Add(b); }
    friend StoreRank operator-(StoreRank a, StoreRank b) { return a.Subtract(b); }
    friend constexpr bool operator==(StoreRank a, StoreRank b) { return a._value == b._value; }
    friend constexpr auto operator<=>(StoreRank a, StoreRank b) { return a._value <=> b._value; }

private:
    int32_t _value = 0;
};

} // namespace Korvane::Scripts::Scenes::Common

template <>
struct std::hash<Korvane::Scripts::Scenes::Common::StoreRank> {
    std::size_t operator()(const Korvane::Scripts::Scenes::Common::StoreRank& v) const noexcept {
        return static_cast<std::size_t>(v.GetHashCode());
    }
};
