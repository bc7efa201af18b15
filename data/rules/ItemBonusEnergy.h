/*
 * Supplies the Energy effect from the base class's sum over enabled items and the name from a
 * localised term, keeping no state of its own.
 */
#pragma once

#include <string>

#include "data/rules/IItemBonus.h"
#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::Scenes::Common {

// The Energy bonus: more energy maximum.
class ItemBonusEnergy final : public IItemBonus {
public:
    int GetEffectValue() const override { return SumOfEnabledItems(MasterData::Types::ItemBonusCategory::Energy); }
    std::string GetName() const override { return StringExtensions::Localized("ItemBonus/Energy"); }
};

} // namespace Korvane::Scripts::Scenes::Common
