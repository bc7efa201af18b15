/*
 * Declares the order behind ItemSort::PriceDescending: prices 100, 300, 200 come back as 100, 200,
 * 300.
 */
#pragma once

#include "data/rules/IItemSorter.h"

namespace Korvane::Scripts::Scenes::Common {

// Cheapest first.
class ItemSorterPriceDescending : public IItemSorter {
public:
    ItemList GetSortedItems(const ItemList& items) const override;
};

} // namespace Korvane::Scripts::Scenes::Common
