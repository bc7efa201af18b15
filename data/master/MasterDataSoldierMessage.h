/*
 * Ties the SoldierMessageData row type to its sheet name and asset path through the base table's
 * virtual getters. Choosing a line by soldier, condition or priority is not done in this class.
 */
#pragma once

#include <string>

#include "data/master/MasterDataBase.h"
#include "data/master/SoldierMessageData.h"

namespace Korvane::Scripts::MasterData {

// The soldiers' result lines.
class MasterDataSoldierMessage : public MasterDataBase<SoldierMessageData> {
public:
    static constexpr const char* ExcelSheetName = "傭兵セリフ";
    static constexpr const char* AssetFilePath = "MasterData/soldier_message_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }
};

} // namespace Korvane::Scripts::MasterData
