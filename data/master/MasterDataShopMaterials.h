#pragma once

#include <string>
#include <vector>

#include "data/master/MasterDataBase.h"
#include "data/master/ShopMaterialData.h"

namespace Korvane::Scripts::MasterData {

// Materials of the point-based making scheme.
class MasterDataShopMaterials : public MasterDataBase<ShopMaterialData> {
public:
    static constexpr const char* ExcelSheetName = "ショップ素材";
    static constexpr const char* AssetFilePath = "MasterData/shop_materials_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    std::vector<const ShopMaterialData*> GetShopMaterials(int shopId) const;
    // The first row of that shop and item; null when there is none.
    const ShopMaterialData* GetShopMaterial(int shopId, int itemId) const;
};

} // namespace Korvane::Scripts::MasterData
