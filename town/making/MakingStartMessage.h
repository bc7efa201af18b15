#pragma once

#include "data/master/RecipeData.h"

namespace Korvane::Scripts::Scenes::Store {

// The detail window's start: make `Amount` units of the recipe.
struct MakingStartMessage {
    MakingStartMessage(const MasterData::RecipeData& recipeData, int amount) : RecipeData(&recipeData), Amount(amount) {}

    const MasterData::RecipeData* const RecipeData;
    const int Amount;
};

} // namespace Korvane::Scripts::Scenes::Store
