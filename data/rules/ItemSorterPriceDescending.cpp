/*
 * Sorts by Price() with a less-than comparison, so prices rise along the list despite the class
 * name; ties keep the caller's order.
 */
#include "data/rules/ItemSorterPriceDescending.h"

#include "data/rules/ItemSortBy.h"

namespace Korvane::Scripts::Scenes::Common {

IItemSorter::ItemList ItemSorterPriceDescending::GetSortedItems(const ItemList& items) const {
    return SortItemsBy(
        items, [](const MasterData::ItemData& item) -> Money { return item.Price(); },
        [](const Money& a, const Money& b) { return a < b; });
}

} // namespace Korvane::Scripts::Scenes::Common
