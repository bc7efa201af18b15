#pragma once

namespace Korvane::Scripts::Scenes::Dungeon {

// A strike's nominal power; each hit draws its actual value.
class AttackPower {
public:
    constexpr AttackPower() = default;
    constexpr explicit AttackPower(int value) : _value(value) {}

    int NominalValue() const { return _value; }
    // The nominal value or one less, never below 0; one draw of the Common stream.
    int GetValue() const;

private:
    int _value = 0;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
