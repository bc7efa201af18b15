/*
 * Puts dungeons and shops into one number range, so a single value says both the kind of place and
 * its id. HowToGetTypeExtensions::GetName relies on the numbering: 1 to 7 are dungeon ids as they
 * stand, and 8 to 11 are shop ids shifted up by 7.
 */
#pragma once

#include <array>

#include "data/master/types/EnumMembers.h"

namespace Korvane::Scripts::MasterData::Types {

// Where an item is obtained: a dungeon (by id) or a town shop (by id).
enum class HowToGetType : int {
    Invalid = 0,
    Dungeon1 = 1,
    Dungeon2 = 2,
    Dungeon3 = 3,
    Dungeon4 = 4,
    Dungeon5 = 5,
    Dungeon6 = 6,
    // Last dungeon, and also the shift for shop ids; another dungeon after it would move the shops
    // and every number stored for them.
    Dungeon7 = 7,
    Shop1 = 8,
    Shop2 = 9,
    Shop3 = 10,
    Shop4 = 11,
};

template <>
struct EnumMembers<HowToGetType> {
    static constexpr std::array Members = {
        EnumMember<HowToGetType>{"Invalid", HowToGetType::Invalid},
        EnumMember<HowToGetType>{"Dungeon1", HowToGetType::Dungeon1},
        EnumMember<HowToGetType>{"Dungeon2", HowToGetType::Dungeon2},
        EnumMember<HowToGetType>{"Dungeon3", HowToGetType::Dungeon3},
        EnumMember<HowToGetType>{"Dungeon4", HowToGetType::Dungeon4},
        EnumMember<HowToGetType>{"Dungeon5", HowToGetType::Dungeon5},
        EnumMember<HowToGetType>{"Dungeon6", HowToGetType::Dungeon6},
        EnumMember<HowToGetType>{"Dungeon7", HowToGetType::Dungeon7},
        EnumMember<HowToGetType>{"Shop1", HowToGetType::Shop1},
        EnumMember<HowToGetType>{"Shop2", HowToGetType::Shop2},
        EnumMember<HowToGetType>{"Shop3", HowToGetType::Shop3},
        EnumMember<HowToGetType>{"Shop4", HowToGetType::Shop4},
    };
};

} // namespace Korvane::Scripts::MasterData::Types
