/*
 * Fills a dungeon's item from its row and looks up its draw weight by set number.
 */
#include "data/master/DungeonItemData.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Korvane::Scripts::MasterData {

DungeonItemData::DungeonItemData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _dungeonId = row.Int("dungeon_id");
    _itemId = row.Int("item_id");
    // The order matters: GetWeight finds set n at position n - 1.
    _weights = {row.Int("weight_1"), row.Int("weight_2"), row.Int("weight_3"), row.Int("weight_4"), row.Int("weight_5"), row.Int("weight_6"), row.Int("weight_7"), row.Int("weight_8")};
}

int DungeonItemData::GetWeight(int weightTableId) const {
    const int index = weightTableId - 1;
    // Set 1 maps to index 0 and set 8 to index 7; sets 0 and 9 throw.
    if (index < 0 || static_cast<std::size_t>(index) >= _weights.size()) {
        throw std::out_of_range("weight set " + std::to_string(weightTableId));
    }
    return _weights[static_cast<std::size_t>(index)];
}

} // namespace Korvane::Scripts::MasterData
