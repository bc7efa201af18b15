#pragma once

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// The item chosen for the table: a second tap on the framed item, or a long press.
struct SellingItemDecideMessage {
    const MasterData::ItemData* ItemData = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Store
