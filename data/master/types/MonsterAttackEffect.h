/*
 * Numbers the attack looks and names them in a table. MonsterAttackEffectExtensions::GetPrefabPath
 * depends on both parts: it tests the number against the range Scratch1 to Boss7 and then builds
 * the prefab's path from the member's name. Renaming a table entry therefore changes which prefab
 * is requested.
 */
#pragma once

#include <array>

#include "data/master/types/EnumMembers.h"

namespace Korvane::Scripts::MasterData::Types {

// The look of a monster's attack.
enum class MonsterAttackEffect : int {
    Invalid = 0,
    // Sits just below the range that gets a path from its name, since its prefab is the fallback.
    Blow1 = 1,
    Scratch1 = 2,
    Magic1 = 3,
    Blow2 = 4,
    Scratch2 = 5,
    Magic2 = 6,
    Boss1 = 7,
    Boss2 = 8,
    Boss3 = 9,
    Boss4 = 10,
    Boss5 = 11,
    Boss6 = 12,
    // Upper end of GetPrefabPath's range; a member numbered 14 would get Blow1's prefab until that
    // bound is moved.
    Boss7 = 13,
};

template <>
struct EnumMembers<MonsterAttackEffect> {
    static constexpr std::array Members = {
        EnumMember<MonsterAttackEffect>{"Invalid", MonsterAttackEffect::Invalid},
        EnumMember<MonsterAttackEffect>{"Blow1", MonsterAttackEffect::Blow1},
        EnumMember<MonsterAttackEffect>{"Scratch1", MonsterAttackEffect::Scratch1},
        EnumMember<MonsterAttackEffect>{"Magic1", MonsterAttackEffect::Magic1},
        EnumMember<MonsterAttackEffect>{"Blow2", MonsterAttackEffect::Blow2},
        EnumMember<MonsterAttackEffect>{"Scratch2", MonsterAttackEffect::Scratch2},
        EnumMember<MonsterAttackEffect>{"Magic2", MonsterAttackEffect::Magic2},
        EnumMember<MonsterAttackEffect>{"Boss1", MonsterAttackEffect::Boss1},
        EnumMember<MonsterAttackEffect>{"Boss2", MonsterAttackEffect::Boss2},
        EnumMember<MonsterAttackEffect>{"Boss3", MonsterAttackEffect::Boss3},
        EnumMember<MonsterAttackEffect>{"Boss4", MonsterAttackEffect::Boss4},
        EnumMember<MonsterAttackEffect>{"Boss5", MonsterAttackEffect::Boss5},
        EnumMember<MonsterAttackEffect>{"Boss6", MonsterAttackEffect::Boss6},
        EnumMember<MonsterAttackEffect>{"Boss7", MonsterAttackEffect::Boss7},
    };
};

} // namespace Korvane::Scripts::MasterData::Types
