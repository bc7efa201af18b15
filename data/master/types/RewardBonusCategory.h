/*
 * Defines the reward offers, numbered from 1, and their name table.
 */
#pragma once

#include <array>

#include "data/master/types/EnumMembers.h"

namespace Korvane::Scripts::MasterData::Types {

// The reward offers.
enum class RewardBonusCategory : int {
    // There is no zero member: "0" does not parse, and a value-initialised RewardBonusCategory is
    // no valid offer, so RewardBonusCategoryExtension's GetText and GetCoolTime throw for it.
    FeverGaugeUp = 1,
    BonusCustomer = 2,
    RareDrop = 3,
    FirstAttack = 4,
    Energy = 5,
};

template <>
struct EnumMembers<RewardBonusCategory> {
    static constexpr std::array Members = {
        EnumMember<RewardBonusCategory>{"FeverGaugeUp", RewardBonusCategory::FeverGaugeUp},
        EnumMember<RewardBonusCategory>{"BonusCustomer", RewardBonusCategory::BonusCustomer},
        EnumMember<RewardBonusCategory>{"RareDrop", RewardBonusCategory::RareDrop},
        EnumMember<RewardBonusCategory>{"FirstAttack", RewardBonusCategory::FirstAttack},
        EnumMember<RewardBonusCategory>{"Energy", RewardBonusCategory::Energy},
    };
};

} // namespace Korvane::Scripts::MasterData::Types
