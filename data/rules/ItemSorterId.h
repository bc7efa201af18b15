#pragma once

#include "data/rules/IItemSorter.h"

namespace Korvane::Scripts::Scenes::Common {

// Smallest item id first (the id, not the catalogue number).
class ItemSorterId : public IItemSorter {
public:
    ItemList GetSortedItems(const ItemList& items) const override;
};

} // namespace Korvane::Scripts::Scenes::Common
