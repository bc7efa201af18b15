#pragma once

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// An item's bonus was just enabled or upgraded.
struct ItemBonusActivateMessage {
    MasterData::ItemData Item;
};

} // namespace Korvane::Scripts::Scenes::Store
