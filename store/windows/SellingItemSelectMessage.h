#pragma once

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// An item of the selling-item window was framed by a first tap.
struct SellingItemSelectMessage {
    const MasterData::ItemData* ItemData = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Store
