#pragma once

#include <string>

#include "data/master/types/ItemBonusCategory.h"

namespace Korvane::Scripts::Scenes::Common {

// One kind of item bonus: its game-wide effect and its name.
class IItemBonus {
public:
    virtual ~IItemBonus() = default;

    // Computed afresh on every call from the item table and the save records.
    virtual int GetEffectValue() const = 0;
    virtual std::string GetName() const = 0;

protected:
    // The multiplied values of the items of `kind` whose bonus is enabled, summed, with the
    // current play-count multiplier.
    static int SumOfEnabledItems(MasterData::Types::ItemBonusCategory kind);
};

} // namespace Korvane::Scripts::Scenes::Common
