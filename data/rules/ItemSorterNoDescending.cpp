/*
 * Sorts by item id from largest to smallest; the catalogue number No() plays no part, whatever the
 * class name suggests.
 */
#include "data/rules/ItemSorterNoDescending.h"

#include "data/rules/ItemSortBy.h"

namespace Korvane::Scripts::Scenes::Common {

IItemSorter::ItemList ItemSorterNoDescending::GetSortedItems(const ItemList& items) const {
    return SortItemsBy(
        items, [](const MasterData::ItemData& item) -> int { return item.Id(); },
        [](const int& a, const int& b) { return a > b; });
}

} // namespace Korvane::Scripts::Scenes::Common
