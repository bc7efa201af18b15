/*
 * Builds the rows of one shop's recipe list and feeds them to a scroller that asks for them by
 * index. The scroller callbacks set up in Awake read the same vector that Reload refills, so
 * Reload ends by making the scroller read again. SetShop stores the id first because Reload
 * filters on it.
 */
#include "town/recipes/RecipeList.h"

#include <algorithm>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "foundation/AddressableManager.h"
#include "town/TownSaveUtility.h"
#include "town/recipes/RecipeListCell.h"

namespace Korvane::Scripts::Scenes::Store {

void RecipeList::Awake() {
    if (!_scroller) return;
    const auto* cellPrefab = Utility::AddressableManager::LoadPrefab<Collecting::RecipeListCell>(Collecting::RecipeListCell::AssetPath);
    const float height = cellPrefab->rectTransform()->sizeDelta().y;
    engine::Ref<RecipeList> self(this);
    _scroller->Initialize([self] { return self ? static_cast<int>(self->_leters.size()) : 0; },
                          [height](int) { return height; },
                          [self](engine::ListCellView* view, int i) {
                              if (self) static_cast<Collecting::RecipeListCell*>(view)->Setup(*self->_leters.at(static_cast<std::size_t>(i)));
                          },
                          cellPrefab);
}

void RecipeList::SetShop(const MasterData::ShopData& shopData) {
    _shopId = shopData.Id();
    Reload();
}

void RecipeList::Reload() {
    // Holds pointers to the master data rather than copies, so those records must stay in place
    // while the list uses them.
    _leters.clear();
    for (const auto& recipe : MasterData::MD::Recipe().GetAllData()) {
        if (recipe.ShopId() == _shopId && _03_Town::TownSaveUtility::IsRecipeVisible(recipe)) _leters.push_back(&recipe);
    }
    const auto& bought = SaveData::Save::Recipes();
    std::sort(_leters.begin(), _leters.end(), [&](const auto* a, const auto* b) {
        const bool ba = bought.IsPurchased(a->Id());
        const bool bb = bought.IsPurchased(b->Id());
        // With 3 bought and 5 and 8 not, the order is 5, 8, 3.
        if (ba != bb) return !ba;
        return a->Id() < b->Id();
    });
    if (_scroller) _scroller->Reload();
}

} // namespace Korvane::Scripts::Scenes::Store
