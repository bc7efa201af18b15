/*
 * Ties the monster rows to their sheet and asset; MasterDataBase holds the rows and finds them by
 * id.
 */
#pragma once

#include <string>

#include "data/master/MasterDataBase.h"
#include "data/master/MonsterData.h"

namespace Korvane::Scripts::MasterData {

// The monsters.
class MasterDataMonster : public MasterDataBase<MonsterData> {
public:
    static constexpr const char* ExcelSheetName = "モンスター";
    // MD uses this path for the first read of the table.
    static constexpr const char* AssetFilePath = "MasterData/monster_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }
};

} // namespace Korvane::Scripts::MasterData
