/*
 * Hands the gathered ids over in order and clears the list, so a second call in a row returns an
 * empty one.
 */
#include "collecting/battle/DungeonItemBasket.h"

namespace Korvane::Scripts::Scenes::Dungeon {

std::vector<int> DungeonItemBasket::GetCollectedItemIds() {
    std::vector<int> ids;
    ids.reserve(_items.size());
    for (const auto* item : _items) ids.push_back(item->Id());
    _items.clear();
    return ids;
}

} // namespace Korvane::Scripts::Scenes::Dungeon
