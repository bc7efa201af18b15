#pragma once

#include <compare>
#include <cstdint>

namespace Korvane::Scripts::Scenes::Dungeon {

// Hit points of a soldier or a monster; dead at 0.
class HitPoint {
public:
    static constexpr int32_t MaxValue = 999'999;
    static constexpr int32_t MinValue = 0;

    constexpr HitPoint() = default;
    // Not clamped.
    constexpr explicit HitPoint(int32_t value) : _value(value) {}

    constexpr int32_t Value() const { return _value; }
    // Never below 0.
    HitPoint Damage(int32_t damage) const;
    // Never above MaxValue.
    HitPoint Heal(int32_t heal) const;

    friend constexpr bool operator==(HitPoint a, HitPoint b) { return a._value == b._value; }
    friend constexpr auto operator<=>(HitPoint a, HitPoint b) { return a._value <=> b._value; }

private:
    int32_t _value = 0;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
