/*
 * Looks up recipes by product or by shop with a linear scan, as the id map covers only recipe ids.
 * A missing product throws, while a shop without recipes gives an empty list.
 */
#include "data/master/MasterDataRecipe.h"

namespace Korvane::Scripts::MasterData {

const RecipeData& MasterDataRecipe::GetDataByItemId(int itemId) const {
    for (const auto& recipe : _dataList) {
        if (recipe.ItemId() == itemId) return recipe;
    }
    throw engine::KeyNotFoundException("no recipe makes item " + std::to_string(itemId));
}

std::vector<const RecipeData*> MasterDataRecipe::GetDataByShopId(int shopId) const {
    std::vector<const RecipeData*> recipes;
    for (const auto& recipe : _dataList) {
        if (recipe.ShopId() == shopId) recipes.push_back(&recipe);
    }
    return recipes;
}

} // namespace Korvane::Scripts::MasterData
