/*
 * Supplies the making list with a shop's products, row by row. SetShopData rebuilds the flat
 * product list and reloads the scroller, which pulls the row count and the row contents through
 * the callbacks given in Awake. The callbacks read the list at the time of the call, so it must be
 * complete before Reload.
 */
#include "town/making/MakingItemList.h"

#include <algorithm>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "foundation/AddressableManager.h"
#include "town/making/MakingItemListCell.h"

namespace Korvane::Scripts::Scenes::Store {

using MasterData::MD;

void MakingItemList::Awake() {
    if (!_scroller) return;
    const auto* cellPrefab = Utility::AddressableManager::LoadPrefab<MakingItemListCell>(MakingItemListCell::AssetPath);
    // Measured on the template, so all rows share one height.
    const float height = cellPrefab->rectTransform()->sizeDelta().y;
    engine::Ref<MakingItemList> self(this);
    _scroller->Initialize([self] { return self ? self->RowCount() : 0; }, [height](int) { return height; },
                          [self](engine::ListCellView* view, int row) {
                              // The cast holds because the views are made from the cell template
                              // passed below.
                              if (self) static_cast<MakingItemListCell*>(view)->Setup(self->RowItems(row));
                          },
                          cellPrefab);
}

void MakingItemList::SetShopData(const MasterData::ShopData& shopData) {
    _shopId = shopData.Id();
    _items.clear();
    auto recipes = MD::Recipe().GetDataByShopId(_shopId);
    std::erase_if(recipes, [](const MasterData::RecipeData* r) { return !SaveData::Save::Recipes().IsPurchased(r->Id()); });
    // Stable, so recipes with equal numbers keep their master data order.
    std::stable_sort(recipes.begin(), recipes.end(), [](const auto* a, const auto* b) { return a->No() < b->No(); });
    for (const auto* recipe : recipes) _items.push_back(MD::Item().GetData(recipe->ItemId()));
    if (_scroller) _scroller->Reload();
}

std::vector<MasterData::ItemData> MakingItemList::RowItems(int row) const {
    std::vector<MasterData::ItemData> items;
    for (int j = 0; j < ButtonsPerCell; ++j) {
        // With 6 products there are 2 rows: row 1 covers indexes 4 to 7, giving two products and
        // two empty items. The empty ones make the slots clear themselves.
        const std::size_t i = static_cast<std::size_t>(row * ButtonsPerCell + j);
        items.push_back(row >= 0 && i < _items.size() ? _items[i] : MasterData::ItemData::Empty());
    }
    return items;
}

} // namespace Korvane::Scripts::Scenes::Store
