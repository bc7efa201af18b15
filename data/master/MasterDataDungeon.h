/*
 * Ties the dungeon rows to their sheet and asset; MasterDataBase does the import and the lookup by
 * id.
 */
#pragma once

#include <string>

#include "data/master/DungeonData.h"
#include "data/master/MasterDataBase.h"

namespace Korvane::Scripts::MasterData {

// The dungeons.
class MasterDataDungeon : public MasterDataBase<DungeonData> {
public:
    static constexpr const char* ExcelSheetName = "ダンジョン";
    // MD loads the table from this path when it is first read.
    static constexpr const char* AssetFilePath = "MasterData/dungeon_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }
};

} // namespace Korvane::Scripts::MasterData
