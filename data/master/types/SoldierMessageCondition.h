/*
 * Defines the conditions under which a soldier's line may be chosen, numbered 0 to 17, with the
 * name table the parsing helpers read. Several names end in a digit that has nothing to do with
 * the member's number. Since ParseEnumMember compares whole names first and numbers second, a bare
 * number in the text selects by the value on the right here, not by the digits in a name.
 */
#pragma once

#include <array>

#include "data/master/types/EnumMembers.h"

namespace Korvane::Scripts::MasterData::Types {

// What a finished quest met, for choosing a soldier's line.
enum class SoldierMessageCondition : int {
    Invalid = 0,
    // Distinct from Invalid: this is condition 1, so text meaning no restriction must say "Always"
    // or "1", not "0".
    Always = 1,
    QuestSuccess = 2,
    QuestFailure = 3,
    AllSameSoldiersOver5 = 4,
    AllSoldiersDead = 5,
    DefeatBossBySkill = 6,
    NoSkillUse = 7,
    Over5SoldiersAndAlive1 = 8,
    Over2SoldiersAndAliveAll = 9,
    OneSoldier = 10,
    LevelUp = 11,
    SkillLevelUp = 12,
    // The text "0" gives Invalid, not this member, which is reached by its full name or by "13".
    GuardButton0 = 13,
    // Likewise "10" gives OneSoldier, and this member is 14.
    GuardOver10 = 14,
    // "30" matches no number in the table and gives an empty optional; "15" gives this member.
    GuardButton30 = 15,
    ItemCollectAll = 16,
    ItemCollect5 = 17,
};

template <>
struct EnumMembers<SoldierMessageCondition> {
    static constexpr std::array Members = {
        EnumMember<SoldierMessageCondition>{"Invalid", SoldierMessageCondition::Invalid},
        EnumMember<SoldierMessageCondition>{"Always", SoldierMessageCondition::Always},
        EnumMember<SoldierMessageCondition>{"QuestSuccess", SoldierMessageCondition::QuestSuccess},
        EnumMember<SoldierMessageCondition>{"QuestFailure", SoldierMessageCondition::QuestFailure},
        EnumMember<SoldierMessageCondition>{"AllSameSoldiersOver5", SoldierMessageCondition::AllSameSoldiersOver5},
        EnumMember<SoldierMessageCondition>{"AllSoldiersDead", SoldierMessageCondition::AllSoldiersDead},
        EnumMember<SoldierMessageCondition>{"DefeatBossBySkill", SoldierMessageCondition::DefeatBossBySkill},
        EnumMember<SoldierMessageCondition>{"NoSkillUse", SoldierMessageCondition::NoSkillUse},
        EnumMember<SoldierMessageCondition>{"Over5SoldiersAndAlive1", SoldierMessageCondition::Over5SoldiersAndAlive1},
        EnumMember<SoldierMessageCondition>{"Over2SoldiersAndAliveAll", SoldierMessageCondition::Over2SoldiersAndAliveAll},
        EnumMember<SoldierMessageCondition>{"OneSoldier", SoldierMessageCondition::OneSoldier},
        EnumMember<SoldierMessageCondition>{"LevelUp", SoldierMessageCondition::LevelUp},
        EnumMember<SoldierMessageCondition>{"SkillLevelUp", SoldierMessageCondition::SkillLevelUp},
        EnumMember<SoldierMessageCondition>{"GuardButton0", SoldierMessageCondition::GuardButton0},
        EnumMember<SoldierMessageCondition>{"GuardOver10", SoldierMessageCondition::GuardOver10},
        EnumMember<SoldierMessageCondition>{"GuardButton30", SoldierMessageCondition::GuardButton30},
        EnumMember<SoldierMessageCondition>{"ItemCollectAll", SoldierMessageCondition::ItemCollectAll},
        EnumMember<SoldierMessageCondition>{"ItemCollect5", SoldierMessageCondition::ItemCollect5},
    };
};

} // namespace Korvane::Scripts::MasterData::Types
