/*
 * Ties the ShopProductData row type to its sheet name and asset path, and adds a lookup by shop on
 * top of the base table.
 */
#pragma once

#include <string>
#include <vector>

#include "data/master/MasterDataBase.h"
#include "data/master/ShopProductData.h"

namespace Korvane::Scripts::MasterData {

// Products of the point-based making scheme.
class MasterDataShopProducts : public MasterDataBase<ShopProductData> {
public:
    static constexpr const char* ExcelSheetName = "ショップ製品";
    static constexpr const char* AssetFilePath = "MasterData/shop_products_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    // The pointers refer to rows this table holds, so they must not outlive it or be deleted.
    std::vector<const ShopProductData*> GetShopProducts(int shopId) const;
};

} // namespace Korvane::Scripts::MasterData
