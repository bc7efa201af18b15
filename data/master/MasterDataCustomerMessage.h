/*
 * Ties the customer message rows to their sheet and asset, and adds a lookup by customer and
 * category to the lookup by id that MasterDataBase gives.
 */
#pragma once

#include <string>
#include <vector>

#include "data/master/CustomerMessageData.h"
#include "data/master/MasterDataBase.h"
#include "data/master/types/CustomerMessageCategory.h"

namespace Korvane::Scripts::MasterData {

// The customers' balloon lines.
class MasterDataCustomerMessage : public MasterDataBase<CustomerMessageData> {
public:
    static constexpr const char* ExcelSheetName = "客セリフ";
    // Names the asset for MD and, through the override below, for the base's error messages.
    static constexpr const char* AssetFilePath = "MasterData/customer_message_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    // The customer's lines of that category, in sheet order.
    std::vector<const CustomerMessageData*> GetDataByCategory(int customerId, Types::CustomerMessageCategory category) const;
};

} // namespace Korvane::Scripts::MasterData
