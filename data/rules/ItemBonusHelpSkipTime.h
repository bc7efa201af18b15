#pragma once

#include <string>

#include "data/rules/IItemBonus.h"
#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::Scenes::Common {

// The HelpSkipTime bonus: seconds added to one crafting speed-up.
class ItemBonusHelpSkipTime final : public IItemBonus {
public:
    int GetEffectValue() const override { return SumOfEnabledItems(MasterData::Types::ItemBonusCategory::HelpSkipTime); }
    std::string GetName() const override { return StringExtensions::Localized("ItemBonus/HelpSkipTime"); }
};

} // namespace Korvane::Scripts::Scenes::Common
