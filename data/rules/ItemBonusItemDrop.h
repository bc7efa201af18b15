#pragma once

#include <string>

#include "data/rules/IItemBonus.h"
#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::Scenes::Common {

// The ItemDrop bonus: items added to a treasure box.
class ItemBonusItemDrop final : public IItemBonus {
public:
    int GetEffectValue() const override { return SumOfEnabledItems(MasterData::Types::ItemBonusCategory::ItemDrop); }
    std::string GetName() const override { return StringExtensions::Localized("ItemBonus/ItemDrop"); }
};

} // namespace Korvane::Scripts::Scenes::Common
