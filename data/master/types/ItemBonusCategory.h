/*
 * Defines the kinds of item bonus and the name table that lets a text or a number be turned into
 * one. Matching is exact and tries names first: "PartyHp" and "3" both give PartyHp, but "partyhp"
 * gives an empty optional.
 */
#pragma once

#include <array>

#include "data/master/types/EnumMembers.h"

namespace Korvane::Scripts::MasterData::Types {

// The kind of bonus an item grants once enough of it has been sold.
enum class ItemBonusCategory : int {
    // Zero parses as a member, so an empty optional alone does not catch an item without a real
    // bonus kind.
    Invalid = 0,
    Energy = 1,
    FeverTime = 2,
    PartyHp = 3,
    PartyAttack = 4,
    HelpSkipTime = 5,
    ItemDrop = 6,
    Soldier = 7,
};

template <>
struct EnumMembers<ItemBonusCategory> {
    static constexpr std::array Members = {
        EnumMember<ItemBonusCategory>{"Invalid", ItemBonusCategory::Invalid},
        EnumMember<ItemBonusCategory>{"Energy", ItemBonusCategory::Energy},
        EnumMember<ItemBonusCategory>{"FeverTime", ItemBonusCategory::FeverTime},
        EnumMember<ItemBonusCategory>{"PartyHp", ItemBonusCategory::PartyHp},
        EnumMember<ItemBonusCategory>{"PartyAttack", ItemBonusCategory::PartyAttack},
        EnumMember<ItemBonusCategory>{"HelpSkipTime", ItemBonusCategory::HelpSkipTime},
        EnumMember<ItemBonusCategory>{"ItemDrop", ItemBonusCategory::ItemDrop},
        EnumMember<ItemBonusCategory>{"Soldier", ItemBonusCategory::Soldier},
    };
};

} // namespace Korvane::Scripts::MasterData::Types
