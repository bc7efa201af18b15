/*
 * Sorts by Price() from highest to lowest, reading each price once; items of equal price keep the
 * caller's order.
 */
#include "data/rules/ItemSorterPrice.h"

#include "data/rules/ItemSortBy.h"

namespace Korvane::Scripts::Scenes::Common {

IItemSorter::ItemList ItemSorterPrice::GetSortedItems(const ItemList& items) const {
    return SortItemsBy(
        items, [](const MasterData::ItemData& item) -> Money { return item.Price(); },
        [](const Money& a, const Money& b) { return a > b; });
}

} // namespace Korvane::Scripts::Scenes::Common
