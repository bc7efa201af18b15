#pragma once

#include <vector>

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Common {

// One order of an item list. Every order is stable: items with equal keys keep the caller's order.
class IItemSorter {
public:
    using ItemList = std::vector<const MasterData::ItemData*>;

    virtual ~IItemSorter() = default;
    // A new list; the input is left as it is.
    virtual ItemList GetSortedItems(const ItemList& items) const = 0;
};

} // namespace Korvane::Scripts::Scenes::Common
