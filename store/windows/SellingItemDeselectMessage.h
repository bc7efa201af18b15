#pragma once

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// A button of the selling-item window stopped showing this item.
struct SellingItemDeselectMessage {
    const MasterData::ItemData* ItemData = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Store
