#pragma once

#include <string>

#include "data/master/ExpData.h"
#include "data/master/MasterDataBase.h"

namespace Korvane::Scripts::MasterData {

// The soldier levels.
class MasterDataExp : public MasterDataBase<ExpData> {
public:
    static constexpr const char* ExcelSheetName = "経験値";
    static constexpr const char* AssetFilePath = "MasterData/exp_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    // The level of the last row; throws std::logic_error for an empty table.
    int GetMaxLevel() const;
};

} // namespace Korvane::Scripts::MasterData
