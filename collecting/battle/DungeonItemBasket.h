#pragma once

#include <vector>

#include "data/master/ItemData.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The items the player gathered in this battle, in collection order.
class DungeonItemBasket : public CustomMonoBehaviour {
public:
    DungeonItemBasket() = default;
    DungeonItemBasket(const DungeonItemBasket& other) : CustomMonoBehaviour(other) {}

    void Add(const MasterData::ItemData* itemData) { _items.push_back(itemData); }
    // The ids, duplicates included; empties the basket.
    std::vector<int> GetCollectedItemIds();
    int Count() const { return static_cast<int>(_items.size()); }

private:
    std::vector<const MasterData::ItemData*> _items;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
