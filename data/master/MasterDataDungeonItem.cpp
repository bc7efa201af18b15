/*
 * Selects a dungeon's item rows and turns them into weighted items for one weight table.
 */
#include "data/master/MasterDataDungeonItem.h"

namespace Korvane::Scripts::MasterData {

std::vector<const DungeonItemData*> MasterDataDungeonItem::GetDataByDungeonId(int dungeonId) const {
    std::vector<const DungeonItemData*> rows;
    for (const auto& row : _dataList) {
        if (row.DungeonId() == dungeonId) rows.push_back(&row);
    }
    return rows;
}

std::vector<Types::WeightedItem> MasterDataDungeonItem::GetWightedItems(int dungeonId, int weightTableId) const {
    std::vector<Types::WeightedItem> items;
    // Keeps one entry per row, so an item listed twice for the dungeon appears twice, each with
    // its own weight.
    for (const auto* row : GetDataByDungeonId(dungeonId)) items.emplace_back(row->ItemId(), row->GetWeight(weightTableId));
    return items;
}

} // namespace Korvane::Scripts::MasterData
