#pragma once

#include <string>
#include <vector>

#include "data/master/MasterDataBase.h"
#include "data/master/RecipeData.h"

namespace Korvane::Scripts::MasterData {

// What the town shops can make.
class MasterDataRecipe : public MasterDataBase<RecipeData> {
public:
    static constexpr const char* ExcelSheetName = "合成";
    static constexpr const char* AssetFilePath = "MasterData/recipe_list.asset";

    std::string GetExcelSheetName() const override { return ExcelSheetName; }
    std::string GetAssetFilePath() const override { return AssetFilePath; }

    // The first recipe that makes the item; throws engine::KeyNotFoundException when none does.
    const RecipeData& GetDataByItemId(int itemId) const;
    // The shop's recipes in sheet order.
    std::vector<const RecipeData*> GetDataByShopId(int shopId) const;
};

} // namespace Korvane::Scripts::MasterData
