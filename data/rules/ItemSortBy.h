#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "data/rules/IItemSorter.h"

namespace Korvane::Scripts::Scenes::Common {

// A stable sort of items by a key read once per item (the keys read the records and tables, so
// reading them inside the comparison would multiply that work).
template <class KeyOf, class Before>
IItemSorter::ItemList SortItemsBy(const IItemSorter::ItemList& items, KeyOf keyOf, Before before) {
    using Key = decltype(keyOf(*items.front()));
    std::vector<std::pair<Key, const MasterData::ItemData*>> keyed;
    keyed.reserve(items.size());
    for (const MasterData::ItemData* item : items) keyed.emplace_back(keyOf(*item), item);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    IItemSorter::ItemList sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed) sorted.push_back(entry.second);
    return sorted;
}

} // namespace Korvane::Scripts::Scenes::Common
