/*
 * Builds a material entry from its sheet row, where points means what one unit gives.
 */
#include "data/master/ShopMaterialData.h"

namespace Korvane::Scripts::MasterData {

ShopMaterialData::ShopMaterialData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _shopId = row.Int("shop_id");
    _itemId = row.Int("item_id");
    _points = row.Int("points");
}

} // namespace Korvane::Scripts::MasterData
