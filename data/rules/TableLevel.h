/*
 * Wraps a table count in a value type that can be raised, compared, hashed and printed. The +
 * operator forwards to Add, the one method that applies a limit; there is no subtraction.
 * Equality, ordering and hash rest on the same int, so they agree with one another.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Korvane::Scripts::Scenes::Common {

// The number of enabled sales tables. Built values are kept as given; only Add bounds the
// result, at the maximum.
class TableLevel {
public:
    // Not enforced by the constructor or by Add.
    static constexpr int32_t MinValue = 1;
    static constexpr int32_t MaxValue = 6;

    // Holds 0 by default, one below MinValue.
    constexpr TableLevel() = default;
    constexpr explicit TableLevel(int32_t intValue) : _value(intValue) {}

    constexpr int32_t IntValue() const { return _value; }

    TableLevel Add(TableLevel other) const;

    // True at exactly 6, the value where Add stops.
    constexpr bool IsMax() const { return _value == MaxValue; }

    int CompareTo(const TableLevel& other) const { return _value < other._value ? -1 : (_value > other._value ? 1 : 0); }
    bool Equals(const TableLevel& other) const { return _value == other._value; }
    int GetHashCode() const { return _value; }
    std::string ToString() const { return std::to_string(_value); }

    friend TableLevel operator+(TableLevel a, TableLevel b) { return a.Add(b); }

    friend constexpr bool operator==(TableLevel a, TableLevel b) { return a._value == b._value; }
    friend constexpr auto operator<=>(TableLevel a, TableLevel b) { return a._value <=> b._value; }

private:
    int32_t _value = 0;
};

} // namespace Korvane::Scripts::Scenes::Common

template <>
struct std::hash<Korvane::Scripts::Scenes::Common::TableLevel> {
    std::size_t operator()(const Korvane::Scripts::Scenes::Common::TableLevel& v) const noexcept {
        return static_cast<std::size_t>(v.GetHashCode());
    }
};
