#pragma once

#include "data/rules/IItemSorter.h"

namespace Korvane::Scripts::Scenes::Common {

// Most in stock first.
class ItemSorterStock : public IItemSorter {
public:
    ItemList GetSortedItems(const ItemList& items) const override;
};

} // namespace Korvane::Scripts::Scenes::Common
