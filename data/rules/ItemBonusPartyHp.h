#pragma once

#include <string>

#include "data/rules/IItemBonus.h"
#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::Scenes::Common {

// The PartyHp bonus: hit points added to every party member.
class ItemBonusPartyHp final : public IItemBonus {
public:
    int GetEffectValue() const override { return SumOfEnabledItems(MasterData::Types::ItemBonusCategory::PartyHp); }
    std::string GetName() const override { return StringExtensions::Localized("ItemBonus/PartyHp"); }
};

} // namespace Korvane::Scripts::Scenes::Common
