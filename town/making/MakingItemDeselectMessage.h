#pragma once

#include <utility>

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// A slot that showed this product is set up for another.
struct MakingItemDeselectMessage {
    explicit MakingItemDeselectMessage(MasterData::ItemData itemData) : ItemData(std::move(itemData)) {}

    const MasterData::ItemData ItemData;
};

} // namespace Korvane::Scripts::Scenes::Store
