/*
 * Defines the monster slots of a stage and the table that translates them to and from their names.
 */
#pragma once

#include <array>

#include "data/master/types/EnumMembers.h"

namespace Korvane::Scripts::MasterData::Types {

// The kind of slot a monster fills in a stage.
enum class SpawnCategory : int {
    // Listed like the others, so IsEnumMember accepts zero; a caller wanting a fillable slot must
    // rule it out itself.
    Invalid = 0,
    Mob = 1,
    MiniBoss = 2,
    Boss = 3,
};

template <>
struct EnumMembers<SpawnCategory> {
    static constexpr std::array Members = {
        EnumMember<SpawnCategory>{"Invalid", SpawnCategory::Invalid},
        EnumMember<SpawnCategory>{"Mob", SpawnCategory::Mob},
        EnumMember<SpawnCategory>{"MiniBoss", SpawnCategory::MiniBoss},
        EnumMember<SpawnCategory>{"Boss", SpawnCategory::Boss},
    };
};

} // namespace Korvane::Scripts::MasterData::Types
