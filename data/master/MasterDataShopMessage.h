/*
 * Ties the ShopMessageData row type to its sheet name and asset path, with each override building
 * a string from the matching constant. It adds no lookup by shop of its own.
 */
#pragma once

#include <string>

#include "data/master/MasterDataBase.h"
#include "data/master/ShopMessageData.h"

namespace Korvane::Scripts::MasterData {

// The shopkeepers' talk lines.
class MasterDataShopMessage : public MasterDataBase<ShopMessageData> {
public:
    static constexpr const char* ExcelSheetName = "店主セリフ";
    static constexpr const char* AssetFilePath = "MasterData/shop_message_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }
};

} // namespace Korvane::Scripts::MasterData
