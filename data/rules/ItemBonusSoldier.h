#pragma once

#include <string>

#include "data/rules/IItemBonus.h"
#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::Scenes::Common {

// The Soldier bonus: places added to the party size limit.
class ItemBonusSoldier final : public IItemBonus {
public:
    int GetEffectValue() const override { return SumOfEnabledItems(MasterData::Types::ItemBonusCategory::Soldier); }
    std::string GetName() const override { return StringExtensions::Localized("ItemBonus/Soldier"); }
};

} // namespace Korvane::Scripts::Scenes::Common
