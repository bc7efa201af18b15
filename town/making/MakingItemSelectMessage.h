#pragma once

#include <utility>

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// A first tap on a product slot.
struct MakingItemSelectMessage {
    explicit MakingItemSelectMessage(MasterData::ItemData itemData) : ItemData(std::move(itemData)) {}

    const MasterData::ItemData ItemData;
};

} // namespace Korvane::Scripts::Scenes::Store
