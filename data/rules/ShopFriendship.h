/*
 * Wraps a friendship level in a value type that can be compared and used as a key in hashed
 * containers. FromMakeCount yields levels 0 to 4, while the constructor keeps whatever int it is
 * given. The ordering operators go through CompareTo, whose result is -1, 0 or 1, and equality
 * compares the ints directly.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Korvane::Scripts::Scenes::Common {

// Friendship level with a town shop, grown by what the shop makes.
class ShopFriendship {
public:
    static constexpr int32_t MinValue = 0;
    // Equals the index of the last threshold in FromMakeCount, so a change to one needs the other.
    static constexpr int32_t MaxValue = 4;

    constexpr ShopFriendship() = default;
    constexpr explicit ShopFriendship(int32_t intValue) : _value(intValue) {}

    constexpr int32_t IntValue() const { return _value; }

    // The highest level whose make-count threshold (0, 50, 200, 400, 600) the count has reached.
    static ShopFriendship FromMakeCount(int32_t makeCount);

    int CompareTo(const ShopFriendship& other) const {
        return _value < other._value ? -1 : (_value > other._value ? 1 : 0);
    }
    bool Equals(const ShopFriendship& other) const { return _value == other._value; }
    int GetHashCode() const { return _value; }

    friend constexpr bool operator==(ShopFriendship a, ShopFriendship b) { return a._value == b._value; }
    friend bool operator<(const ShopFriendship& a, const ShopFriendship& b) { return a.CompareTo(b) < 0; }
    friend bool operator>(const ShopFriendship& a, const ShopFriendship& b) { return a.CompareTo(b) > 0; }
    friend bool operator<=(const ShopFriendship& a, const ShopFriendship& b) { return a.CompareTo(b) <= 0; }
    friend bool operator>=(const ShopFriendship& a, const ShopFriendship& b) { return a.CompareTo(b) >= 0; }

private:
    int32_t _value = 0;
};

} // namespace Korvane::Scripts::Scenes::Common

template <>
struct std::hash<Korvane::Scripts::Scenes::Common::ShopFriendship> {
    // Equal levels hash alike, as hashed containers require.
    std::size_t operator()(const Korvane::Scripts::Scenes::Common::ShopFriendship& v) const noexcept {
        return static_cast<std::size_t>(v.GetHashCode());
    }
};
