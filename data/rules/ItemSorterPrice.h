/*
 * Declares the order behind ItemSort::Price: prices 100, 300, 200 come back as 300, 200, 100.
 */
#pragma once

#include "data/rules/IItemSorter.h"

namespace Korvane::Scripts::Scenes::Common {

// Most expensive first.
class ItemSorterPrice : public IItemSorter {
public:
    ItemList GetSortedItems(const ItemList& items) const override;
};

} // namespace Korvane::Scripts::Scenes::Common
