/*
 * Defines the store interior kinds and the table that ties each to its name for parsing and
 * checking.
 */
#pragma once

#include <array>

#include "data/master/types/EnumMembers.h"

namespace Korvane::Scripts::MasterData::Types {

// The four kinds of store interior.
enum class InteriorCategory : int {
    // Zero is a listed member, so it passes IsEnumMember;
    // InteriorCategoryExtensions::ToLocalizedString has no text key for it and returns a fixed
    // word.
    Invalid = 0,
    WallPaper = 1,
    Floor = 2,
    Mat = 3,
    Furniture = 4,
};

template <>
struct EnumMembers<InteriorCategory> {
    static constexpr std::array Members = {
        EnumMember<InteriorCategory>{"Invalid", InteriorCategory::Invalid},
        EnumMember<InteriorCategory>{"WallPaper", InteriorCategory::WallPaper},
        EnumMember<InteriorCategory>{"Floor", InteriorCategory::Floor},
        EnumMember<InteriorCategory>{"Mat", InteriorCategory::Mat},
        EnumMember<InteriorCategory>{"Furniture", InteriorCategory::Furniture},
    };
};

} // namespace Korvane::Scripts::MasterData::Types
