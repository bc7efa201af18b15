#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"

namespace Korvane::Scripts::MasterData {

// A material of the point-based making scheme: the points one unit gives at a shop.
class ShopMaterialData : public MasterDataRowBase {
public:
    explicit ShopMaterialData(const MasterDataRow& row);

    int ShopId() const { return _shopId; }
    int ItemId() const { return _itemId; }
    int Points() const { return _points; }

private:
    int _shopId = 0;
    int _itemId = 0;
    int _points = 0;
};

} // namespace Korvane::Scripts::MasterData
