#pragma once

#include "data/master/RecipeData.h"

namespace Korvane::Scripts::Scenes::Store {

// A second tap on the selected product, its materials in stock.
struct MakingItemDecideMessage {
    explicit MakingItemDecideMessage(const MasterData::RecipeData& recipeData) : RecipeData(&recipeData) {}

    const MasterData::RecipeData* const RecipeData;
};

} // namespace Korvane::Scripts::Scenes::Store
