#pragma once

#include "data/rules/IItemSorter.h"

namespace Korvane::Scripts::Scenes::Common {

// Items still working toward a bonus first, closest to their next step first; then those used
// in fewer recipes, then the most valuable table, then the item id.
class ItemSorterRecommendation : public IItemSorter {
public:
    ItemList GetSortedItems(const ItemList& items) const override;
};

} // namespace Korvane::Scripts::Scenes::Common
