/*
 * Builds a product entry from its sheet row, where points means what one unit uses.
 */
#include "data/master/ShopProductData.h"

namespace Korvane::Scripts::MasterData {

ShopProductData::ShopProductData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _shopId = row.Int("shop_id");
    _itemId = row.Int("item_id");
    _requiredPoints = row.Int("points");
}

} // namespace Korvane::Scripts::MasterData
