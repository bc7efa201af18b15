#include "town/TownSaveUtility.h"

#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::_03_Town {

using SaveData::Save;

bool TownSaveUtility::IsRecipeVisible(const MasterData::RecipeData& recipeData) {
    if (recipeData.IsSecret()) return Save::Store().GetRank().IsMax();
    return Save::Shops().GetFriendship(recipeData.ShopId()) >= recipeData.UnlockFriendship();
}

} // namespace Korvane::Scripts::Scenes::_03_Town
