/*
 * Collects the product rows of one shop in table order, as pointers into _dataList; no match gives
 * an empty vector.
 */
#include "data/master/MasterDataShopProducts.h"

namespace Korvane::Scripts::MasterData {

std::vector<const ShopProductData*> MasterDataShopProducts::GetShopProducts(int shopId) const {
    std::vector<const ShopProductData*> rows;
    for (const auto& row : _dataList) {
        if (row.ShopId() == shopId) rows.push_back(&row);
    }
    return rows;
}

} // namespace Korvane::Scripts::MasterData
