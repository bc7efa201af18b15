#pragma once

#include "data/rules/IItemSorter.h"

namespace Korvane::Scripts::Scenes::Common {

// Largest item id first.
class ItemSorterNoDescending : public IItemSorter {
public:
    ItemList GetSortedItems(const ItemList& items) const override;
};

} // namespace Korvane::Scripts::Scenes::Common
