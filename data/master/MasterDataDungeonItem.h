#pragma once

#include <string>
#include <vector>

#include "data/master/DungeonItemData.h"
#include "data/master/MasterDataBase.h"
#include "data/master/types/WeightedItem.h"

namespace Korvane::Scripts::MasterData {

// The items of each dungeon by weight set.
class MasterDataDungeonItem : public MasterDataBase<DungeonItemData> {
public:
    static constexpr const char* ExcelSheetName = "ダンジョンアイテム";
    static constexpr const char* AssetFilePath = "MasterData/dungeon_item_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    std::vector<const DungeonItemData*> GetDataByDungeonId(int dungeonId) const;
    // Each of the dungeon's items, in sheet order, with its weight in the set.
    std::vector<Types::WeightedItem> GetWightedItems(int dungeonId, int weightTableId) const;
};

} // namespace Korvane::Scripts::MasterData
