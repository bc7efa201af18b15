#pragma once

#include <string>

#include "data/rules/IItemBonus.h"
#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::Scenes::Common {

// The PartyAttack bonus: attack power added to every party member.
class ItemBonusPartyAttack final : public IItemBonus {
public:
    int GetEffectValue() const override { return SumOfEnabledItems(MasterData::Types::ItemBonusCategory::PartyAttack); }
    std::string GetName() const override { return StringExtensions::Localized("ItemBonus/PartyAttack"); }
};

} // namespace Korvane::Scripts::Scenes::Common
