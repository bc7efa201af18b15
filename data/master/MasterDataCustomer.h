/*
 * Ties the customer rows to their sheet and asset, with import and lookup by id inherited from
 * MasterDataBase.
 */
#pragma once

#include <string>

#include "data/master/CustomerData.h"
#include "data/master/MasterDataBase.h"

namespace Korvane::Scripts::MasterData {

// The store's customers.
class MasterDataCustomer : public MasterDataBase<CustomerData> {
public:
    static constexpr const char* ExcelSheetName = "客";
    // MD passes this path to the asset system on the first read.
    static constexpr const char* AssetFilePath = "MasterData/customer_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }
};

} // namespace Korvane::Scripts::MasterData
