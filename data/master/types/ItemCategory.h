/*
 * Defines the item kinds and the table used to parse, check and name them.
 */
#pragma once

#include <array>

#include "data/master/types/EnumMembers.h"

namespace Korvane::Scripts::MasterData::Types {

// The kind of an item, counted by the category achievements.
enum class ItemCategory : int {
    Invalid = 0,
    Food = 1,
    Equipment = 2,
    // A real kind with its own number; unknown text does not fall back to it but gives an empty
    // optional.
    Other = 3,
};

template <>
struct EnumMembers<ItemCategory> {
    static constexpr std::array Members = {
        EnumMember<ItemCategory>{"Invalid", ItemCategory::Invalid},
        EnumMember<ItemCategory>{"Food", ItemCategory::Food},
        EnumMember<ItemCategory>{"Equipment", ItemCategory::Equipment},
        EnumMember<ItemCategory>{"Other", ItemCategory::Other},
    };
};

} // namespace Korvane::Scripts::MasterData::Types
