/*
 * Ties the spawn rows to their sheet and asset, and adds a lookup by dungeon to the inherited
 * lookup by id.
 */
#pragma once

#include <string>
#include <vector>

#include "data/master/MasterDataBase.h"
#include "data/master/MonsterSpawnTableData.h"

namespace Korvane::Scripts::MasterData {

// Which monsters appear in each dungeon.
class MasterDataMonsterSpawnTable : public MasterDataBase<MonsterSpawnTableData> {
public:
    static constexpr const char* ExcelSheetName = "出現テーブル";
    static constexpr const char* AssetFilePath = "MasterData/spawn_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    // Rows keep their sheet order, and the pointers stay valid as long as the table does.
    std::vector<const MonsterSpawnTableData*> GetDataByDungeonId(int dungeonId) const;
};

} // namespace Korvane::Scripts::MasterData
