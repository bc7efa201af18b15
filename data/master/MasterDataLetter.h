/*
 * Ties the letter rows to their sheet and asset; import and lookup by id are inherited from
 * MasterDataBase.
 */
#pragma once

#include <string>

#include "data/master/LetterData.h"
#include "data/master/MasterDataBase.h"

namespace Korvane::Scripts::MasterData {

// The request letters.
class MasterDataLetter : public MasterDataBase<LetterData> {
public:
    static constexpr const char* ExcelSheetName = "手紙";
    // MD reads this path before the table has any rows.
    static constexpr const char* AssetFilePath = "MasterData/letter_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }
};

} // namespace Korvane::Scripts::MasterData
