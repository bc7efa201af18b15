/*
 * Builds a recipe from its sheet row and pairs its three material slots on request. Ids and
 * amounts are parallel lists, so index i means the same slot in both.
 */
#include "data/master/RecipeData.h"

namespace Korvane::Scripts::MasterData {

RecipeData::RecipeData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _shopId = row.Int("shop_id");
    _no = row.Int("no");
    _name = row.Localized("name");
    _itemId = row.Int("item_id");
    _time = row.Int("time");
    _price = row.Int("price");
    _unlockFriendship = row.Int("friendship");
    // Only 1 marks a secret recipe; 0, 2 or another integer gives false.
    _isSecret = row.Int("secret") == 1;
    _materialIds = {row.Int("material_id_1"), row.Int("material_id_2"), row.Int("material_id_3")};
    _materialAmounts = {row.Int("material_amount_1"), row.Int("material_amount_2"), row.Int("material_amount_3")};
}

std::vector<std::pair<int, int>> RecipeData::GetMaterials() const {
    std::vector<std::pair<int, int>> materials;
    for (std::size_t i = 0; i < _materialIds.size(); ++i) {
        // An id below 1 marks an unused slot: ids {5, 0, 7} with amounts {2, 0, 1} give (5, 2) and
        // (7, 1).
        if (_materialIds[i] >= 1) materials.emplace_back(_materialIds[i], _materialAmounts[i]);
    }
    return materials;
}

} // namespace Korvane::Scripts::MasterData
