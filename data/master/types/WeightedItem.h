#pragma once

namespace Korvane::Scripts::MasterData::Types {

// An item with its draw weight in one weight set.
struct WeightedItem {
    WeightedItem(int itemId, int weight) : ItemId(itemId), Weight(weight) {}

    int ItemId;
    int Weight;
};

} // namespace Korvane::Scripts::MasterData::Types
