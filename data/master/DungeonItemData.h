#pragma once

#include <vector>

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"

namespace Korvane::Scripts::MasterData {

// One item of a dungeon with its draw weight in each of eight weight sets.
class DungeonItemData : public MasterDataRowBase {
public:
    explicit DungeonItemData(const MasterDataRow& row);

    int DungeonId() const { return _dungeonId; }
    int ItemId() const { return _itemId; }
    const std::vector<int>& Weights() const { return _weights; }
    // The weight in set 1 to 8; throws std::out_of_range for any other set.
    int GetWeight(int weightTableId) const;

private:
    int _dungeonId = 0;
    int _itemId = 0;
    std::vector<int> _weights;
};

} // namespace Korvane::Scripts::MasterData
