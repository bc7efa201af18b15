#pragma once

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// A discovered item of the book was tapped.
struct BookItemSelectMessage {
    const MasterData::ItemData* ItemData;
};

// A book slot holding this item was set up again.
struct BookItemDeselectMessage {
    const MasterData::ItemData* ItemData;
};

} // namespace Korvane::Scripts::Scenes::Store
