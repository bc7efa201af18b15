#pragma once

#include <array>

#include "data/master/types/EnumMembers.h"

namespace Korvane::Scripts::MasterData::Types {

// A monster's type; soldiers strong against it hit it harder.
enum class MonsterType : int {
    Warrior = 0,
    Mage = 1,
    Air = 2,
};

template <>
struct EnumMembers<MonsterType> {
    static constexpr std::array Members = {
        EnumMember<MonsterType>{"Warrior", MonsterType::Warrior},
        EnumMember<MonsterType>{"Mage", MonsterType::Mage},
        EnumMember<MonsterType>{"Air", MonsterType::Air},
    };
};

} // namespace Korvane::Scripts::MasterData::Types
