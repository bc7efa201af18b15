/*
 * Carries a finished purchase from RecipePurchase to the list rows, as a pointer to the recipe's
 * master data.
 */
#pragma once

#include "data/master/RecipeData.h"

namespace Korvane::Scripts::Scenes::Store {

// A recipe was bought.
struct RecipePurchasedMessage {
    explicit RecipePurchasedMessage(const MasterData::RecipeData& recipeData) : RecipeData(&recipeData) {}

    const MasterData::RecipeData* const RecipeData;
};

} // namespace Korvane::Scripts::Scenes::Store
