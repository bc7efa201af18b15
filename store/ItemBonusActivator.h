#pragma once

#include <vector>

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// Turns on the item bonuses that sales have earned: an item's bonus once its sold count reaches
// its norm, and its upgrade once the units sold since the upgrade was unlocked reach the same norm.
// Each flag is set here, before anyone announces it; the lists are in item-table order.
class ItemBonusActivator {
public:
    ItemBonusActivator() = delete;

    static std::vector<const MasterData::ItemData*> ActivateIfNeeded();
    static std::vector<const MasterData::ItemData*> UpgradeIfNeeded();
};

} // namespace Korvane::Scripts::Scenes::Store
