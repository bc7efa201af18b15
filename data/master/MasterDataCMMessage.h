/*
 * Ties the message rows to their sheet and asset, and leaves import and lookup by id to
 * MasterDataBase.
 */
#pragma once

#include <string>

#include "data/master/CMMessageData.h"
#include "data/master/MasterDataBase.h"

namespace Korvane::Scripts::MasterData {

// Character lines by store rank.
class MasterDataCMMessage : public MasterDataBase<CMMessageData> {
public:
    static constexpr const char* ExcelSheetName = "CMセリフ";
    static constexpr const char* AssetFilePath = "MasterData/cm_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    // The base puts this path in its error messages.
    std::string GetAssetFilePath() const override { return AssetFilePath; }
};

} // namespace Korvane::Scripts::MasterData
