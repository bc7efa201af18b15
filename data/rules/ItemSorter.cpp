/*
 * Hands a sort request to the sorter object registered for the requested order. The sorters live
 * in one map that is built on the first request and then shared; the chosen one builds and returns
 * the new list.
 */
#include "data/rules/ItemSorter.h"

#include <map>
#include <memory>
#include <string>

#include "data/rules/ItemSorterId.h"
#include "data/rules/ItemSorterNew.h"
#include "data/rules/ItemSorterNoDescending.h"
#include "data/rules/ItemSorterPrice.h"
#include "data/rules/ItemSorterPriceDescending.h"
#include "data/rules/ItemSorterRecommendation.h"
#include "data/rules/ItemSorterStock.h"
#include "engine/core/KeyNotFoundException.h"

namespace Korvane::Scripts::Scenes::Common {

namespace {

// The sorters keep no state, so one set serves every run.
const std::map<ItemSort, std::unique_ptr<IItemSorter>>& Sorters() {
    static const auto sorters = [] {
        std::map<ItemSort, std::unique_ptr<IItemSorter>> map;
        map.emplace(ItemSort::New, std::make_unique<ItemSorterNew>());
        // The No order sorts by item id, not by the No() value that the item panel prints.
        map.emplace(ItemSort::No, std::make_unique<ItemSorterId>());
        map.emplace(ItemSort::NoDescending, std::make_unique<ItemSorterNoDescending>());
        // The price entries run against their names: Price puts the most expensive first and
        // PriceDescending the cheapest.
        map.emplace(ItemSort::Price, std::make_unique<ItemSorterPrice>());
        map.emplace(ItemSort::PriceDescending, std::make_unique<ItemSorterPriceDescending>());
        map.emplace(ItemSort::Stock, std::make_unique<ItemSorterStock>());
        map.emplace(ItemSort::Recommendation, std::make_unique<ItemSorterRecommendation>());
        return map;
    }();
    return sorters;
}

} // namespace

IItemSorter::ItemList ItemSorter::GetSortedItems(const IItemSorter::ItemList& items, ItemSort sort) {
    const auto& sorters = Sorters();
    const auto it = sorters.find(sort);
    // Reached when an int outside the enum was cast to ItemSort, such as 7, or when a new member
    // has no entry in the map.
    if (it == sorters.end()) throw engine::KeyNotFoundException("no item sort " + std::to_string(static_cast<int>(sort)));
    return it->second->GetSortedItems(items);
}

} // namespace Korvane::Scripts::Scenes::Common
