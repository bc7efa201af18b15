#pragma once

#include "data/master/RecipeData.h"

namespace Korvane::Scripts::Scenes::Store {

// A tap on an unbought recipe of the list.
struct RecipeClickMessage {
    explicit RecipeClickMessage(const MasterData::RecipeData& recipeData) : RecipeData(&recipeData) {}

    const MasterData::RecipeData* const RecipeData;
};

} // namespace Korvane::Scripts::Scenes::Store
