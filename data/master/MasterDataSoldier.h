/*
 * Ties the SoldierData row type to its sheet name and asset path. Both are static constants, and
 * the virtual getters return them as strings to callers that know only the base.
 */
#pragma once

#include <string>

#include "data/master/MasterDataBase.h"
#include "data/master/SoldierData.h"

namespace Korvane::Scripts::MasterData {

// The soldiers the player can hire.
class MasterDataSoldier : public MasterDataBase<SoldierData> {
public:
    static constexpr const char* ExcelSheetName = "傭兵";
    static constexpr const char* AssetFilePath = "MasterData/soldier_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }
};

} // namespace Korvane::Scripts::MasterData
