/*
 * Looks up material rows by linear scans of _dataList and hands out pointers to its elements,
 * which hold only while those elements stay in place.
 */
#include "data/master/MasterDataShopMaterials.h"

namespace Korvane::Scripts::MasterData {

// Matches keep table order, and a shop without rows gives an empty vector.
std::vector<const ShopMaterialData*> MasterDataShopMaterials::GetShopMaterials(int shopId) const {
    std::vector<const ShopMaterialData*> rows;
    for (const auto& row : _dataList) {
        if (row.ShopId() == shopId) rows.push_back(&row);
    }
    return rows;
}

const ShopMaterialData* MasterDataShopMaterials::GetShopMaterial(int shopId, int itemId) const {
    for (const auto& row : _dataList) {
        if (row.ShopId() == shopId && row.ItemId() == itemId) return &row;
    }
    return nullptr;
}

} // namespace Korvane::Scripts::MasterData
