/*
 * Wraps an upgrade level in a value type of its own, so a stock level can't be passed where a
 * table level is expected. Add, also reached through +, returns a new value and leaves both
 * operands unchanged. The text is the bare number, without grouping or a unit. The comparisons and
 * the hash read the one stored int.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Korvane::Scripts::Scenes::Common {

// The sales-table stock upgrade level. Built values are kept as given; only Add bounds the
// result, at the maximum.
class TableStockLevel {
public:
    // Names the lower bound, but Add checks only the upper one: 1 plus -3 gives -2.
    static constexpr int32_t MinValue = 1;
    static constexpr int32_t MaxValue = 21;

    constexpr TableStockLevel() = default;
    constexpr explicit TableStockLevel(int32_t intValue) : _value(intValue) {}

    constexpr int32_t IntValue() const { return _value; }

    TableStockLevel Add(TableStockLevel other) const;

    // Compares with 21 exactly, so a larger built value gives false.
    constexpr bool IsMax() const { return _value == MaxValue; }

    int CompareTo(const TableStockLevel& other) const { return _value < other._value ? -1 : (_value > other._value ? 1 : 0); }
    bool Equals(const TableStockLevel& other) const { return _value == other._value; }
    int GetHashCode() const { return _value; }
    std::string ToString() const { return std::to_string(_value); }

    friend TableStockLevel operator+(TableStockLevel a, TableStockLevel b) { return a.Add(b); }

    friend constexpr bool operator==(TableStockLevel a, TableStockLevel b) { return a._value == b._value; }
    friend constexpr auto operator<=>(TableStockLevel a, TableStockLevel b) { return a._value <=> b._value; }

private:
    int32_t _value = 0;
};

} // namespace Korvane::Scripts::Scenes::Common

template <>
struct std::hash<Korvane::Scripts::Scenes::Common::TableStockLevel> {
    std::size_t operator()(const Korvane::Scripts::Scenes::Common::TableStockLevel& v) const noexcept {
        return static_cast<std::size_t>(v.GetHashCode());
    }
};
