/*
 * Ties the letter sender rows to their sheet and asset, while MasterDataBase supplies the import
 * and the id map.
 */
#pragma once

#include <string>

#include "data/master/LetterCustomerData.h"
#include "data/master/MasterDataBase.h"

namespace Korvane::Scripts::MasterData {

// The letter senders.
class MasterDataLetterCustomer : public MasterDataBase<LetterCustomerData> {
public:
    static constexpr const char* ExcelSheetName = "依頼人";
    // Must name the asset that holds this sheet's columns.
    static constexpr const char* AssetFilePath = "MasterData/letter_customer_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }
};

} // namespace Korvane::Scripts::MasterData
