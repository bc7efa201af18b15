#pragma once

#include "data/rules/IItemSorter.h"
#include "data/rules/ItemSort.h"

namespace Korvane::Scripts::Scenes::Common {

// The seven item orders by their ItemSort.
class ItemSorter {
public:
    ItemSorter() = delete;

    // A new list in that order; throws engine::KeyNotFoundException for a value that is no member.
    static IItemSorter::ItemList GetSortedItems(const IItemSorter::ItemList& items, ItemSort sort);
};

} // namespace Korvane::Scripts::Scenes::Common
