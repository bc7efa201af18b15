#pragma once

#include "data/master/RecipeData.h"

namespace Korvane::Scripts::Scenes::_03_Town {

// The town's rules over the save records and the master tables.
class TownSaveUtility {
public:
    TownSaveUtility() = delete;

    // A secret recipe shows at the top store rank; any other once its shop's friendship reaches
    // the recipe's unlock level.
    static bool IsRecipeVisible(const MasterData::RecipeData& recipeData);
};

} // namespace Korvane::Scripts::Scenes::_03_Town
