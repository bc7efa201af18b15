#pragma once

#include "data/rules/TableStockLevel.h"

namespace Korvane::Scripts::Scenes::Store {

// The most units one sales table holds: the table-stock row of the level, plus 10 for each
// playthrough after the first (at most 60).
class StoreTableDisplayMax {
public:
    StoreTableDisplayMax() = delete;

    // A level without a row (a save from elsewhere) reads the row of the nearest level, the lower
    // one on a tie; 0 when the table has no rows at all.
    static int Calculate(Common::TableStockLevel stockLevel);
    // For the store's current stock level.
    static int Calculate();
};

} // namespace Korvane::Scripts::Scenes::Store
