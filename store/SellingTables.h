#pragma once

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// The sales tables as the sale rules see them. A table whose item id the item table lacks (a save
// moved from another version of the game) counts as empty: the first look at it empties its row
// and writes one line to the error log, so no rule ever looks the id up. Nothing here allocates.
class SellingTables {
public:
    SellingTables() = delete;

    // The row of the table's item; null for an empty table or one just emptied as above.
    static const MasterData::ItemData* ItemOf(int tableId);
    // The enabled tables that hold a known item, in ascending id order.
    static int Count();
    // The index-th of them (0-based); 0 when there are not that many.
    static int At(int index);
};

} // namespace Korvane::Scripts::Scenes::Store
