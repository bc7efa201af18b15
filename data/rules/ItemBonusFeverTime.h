#pragma once

#include <string>

#include "data/rules/IItemBonus.h"
#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::Scenes::Common {

// The FeverTime bonus: seconds added to a fever.
class ItemBonusFeverTime final : public IItemBonus {
public:
    int GetEffectValue() const override { return SumOfEnabledItems(MasterData::Types::ItemBonusCategory::FeverTime); }
    std::string GetName() const override { return StringExtensions::Localized("ItemBonus/FeverTime"); }
};

} // namespace Korvane::Scripts::Scenes::Common
