/*
 * Turns an item order into its label by mapping it to a term and localising that term.
 */
#include "data/rules/ItemSortExtensions.h"

#include <map>

#include "engine/core/KeyNotFoundException.h"
#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::Scenes::Common {

std::string ItemSortExtensions::GetName(ItemSort sort) {
    // Every ItemSort member needs a row here as well as a sorter in ItemSorter.cpp; a member
    // missing from this table makes GetName throw.
    const std::map<ItemSort, const char*> keys{
        {ItemSort::New, "ItemSort/New"},
        {ItemSort::Price, "ItemSort/Price"},
        {ItemSort::PriceDescending, "ItemSort/PriceDescending"},
        {ItemSort::Stock, "ItemSort/Stock"},
        {ItemSort::No, "ItemSort/No"},
        {ItemSort::NoDescending, "ItemSort/NoDescending"},
        {ItemSort::Recommendation, "ItemSort/Recommendation"},
    };
    const auto it = keys.find(sort);
    if (it == keys.end()) throw engine::KeyNotFoundException("no item sort " + std::to_string(static_cast<int>(sort)));
    return StringExtensions::Localized(it->second);
}

} // namespace Korvane::Scripts::Scenes::Common
