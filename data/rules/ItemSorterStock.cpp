/*
 * Sorts by the stock count in the save records, largest first; items with equal counts, such as
 * several at 0, keep the caller's order.
 */
#include "data/rules/ItemSorterStock.h"

#include "data/rules/ItemSortBy.h"
#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Common {

IItemSorter::ItemList ItemSorterStock::GetSortedItems(const ItemList& items) const {
    return SortItemsBy(
        items, [](const MasterData::ItemData& item) -> int { return SaveData::Save::Items().GetStock(item.Id()); },
        [](const int& a, const int& b) { return a > b; });
}

} // namespace Korvane::Scripts::Scenes::Common
