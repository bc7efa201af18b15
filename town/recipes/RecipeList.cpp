#include "town/recipes/RecipeList.h"

#include <algorithm>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "town/TownSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store {

void RecipeList::SetShop(const MasterData::ShopData& shopData) {
    _shopId = shopData.Id();
    Reload();
}

void RecipeList::Reload() {
    _leters.clear();
    for (const auto& recipe : MasterData::MD::Recipe().GetAllData()) {
        if (recipe.ShopId() == _shopId && _03_Town::TownSaveUtility::IsRecipeVisible(recipe)) _leters.push_back(&recipe);
    }
    const auto& bought = SaveData::Save::Recipes();
    std::sort(_leters.begin(), _leters.end(), [&](const auto* a, const auto* b) {
        const bool ba = bought.IsPurchased(a->Id());
        const bool bb = bought.IsPurchased(b->Id());
        if (ba != bb) return !ba;
        return a->Id() < b->Id();
    });
}

} // namespace Korvane::Scripts::Scenes::Store
