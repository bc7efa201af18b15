#pragma once

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// A table was tapped and is now the selected one.
struct TableItemSelectMessage {
    int TableId = 0;
    const MasterData::ItemData* ItemData = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Store
