/*
 * Sorts by the updated date in each item's save record, newest first, through the shared stable
 * sort, so items with equal dates keep the caller's order.
 */
#include "data/rules/ItemSorterNew.h"

#include "data/rules/ItemSortBy.h"
#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Common {

IItemSorter::ItemList ItemSorterNew::GetSortedItems(const ItemList& items) const {
    return SortItemsBy(
        items, [](const MasterData::ItemData& item) -> engine::DateTime { return SaveData::Save::Items().GetUpdatedDate(item.Id()); },
        [](const engine::DateTime& a, const engine::DateTime& b) { return a > b; });
}

} // namespace Korvane::Scripts::Scenes::Common
