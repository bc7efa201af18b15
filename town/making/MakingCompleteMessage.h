#pragma once

#include "data/master/RecipeData.h"

namespace Korvane::Scripts::Scenes::Store {

// A making job was delivered into stock.
struct MakingCompleteMessage {
    MakingCompleteMessage(const MasterData::RecipeData& recipeData, int amount) : RecipeData(&recipeData), Amount(amount) {}

    const MasterData::RecipeData* const RecipeData;
    const int Amount;
};

} // namespace Korvane::Scripts::Scenes::Store
