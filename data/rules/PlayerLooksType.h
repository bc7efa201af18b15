/*
 * Gives the choice between two looks its own type around an int, usable as a key in hashed
 * containers. The constructor takes the int unchecked, and equality, comparison and hash all work
 * on that int.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Korvane::Scripts::Scenes::Common {

// The player's looks. Only equality is meaningful; any value but Male reads as Female where
// a picture is chosen.
class PlayerLooksType {
public:
    static constexpr int32_t MinValue = 1;
    static constexpr int32_t MaxValue = 2;
    // Only declared here, as the class is still incomplete at this point; the values are defined
    // below the class.
    static const PlayerLooksType Male;
    static const PlayerLooksType Female;

    // A default value holds 0, which equals neither Male nor Female.
    constexpr PlayerLooksType() = default;
    constexpr explicit PlayerLooksType(int32_t intValue) : _value(intValue) {}

    constexpr int32_t IntValue() const { return _value; }

    int CompareTo(const PlayerLooksType& other) const {
        return _value < other._value ? -1 : (_value > other._value ? 1 : 0);
    }
    bool Equals(const PlayerLooksType& other) const { return _value == other._value; }
    int GetHashCode() const { return _value; }

    friend constexpr bool operator==(PlayerLooksType a, PlayerLooksType b) { return a._value == b._value; }

private:
    int32_t _value = 0;
};

inline constexpr PlayerLooksType PlayerLooksType::Male{1};
inline constexpr PlayerLooksType PlayerLooksType::Female{2};

} // namespace Korvane::Scripts::Scenes::Common

template <>
struct std::hash<Korvane::Scripts::Scenes::Common::PlayerLooksType> {
    std::size_t operator()(const Korvane::Scripts::Scenes::Common::PlayerLooksType& v) const noexcept {
        return static_cast<std::size_t>(v.GetHashCode());
    }
};
