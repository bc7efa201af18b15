/*
 * Ties the ShopData row type to its sheet name and asset path. The constants can be read without
 * an instance, while the overrides serve callers that hold the base table.
 */
#pragma once

#include <string>

#include "data/master/MasterDataBase.h"
#include "data/master/ShopData.h"

namespace Korvane::Scripts::MasterData {

// The town shops.
class MasterDataShop : public MasterDataBase<ShopData> {
public:
    static constexpr const char* ExcelSheetName = "ショップ";
    static constexpr const char* AssetFilePath = "MasterData/shop_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }
};

} // namespace Korvane::Scripts::MasterData
