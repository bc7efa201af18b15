#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"

namespace Korvane::Scripts::MasterData {

// A product of the point-based making scheme: the material points one unit uses.
class ShopProductData : public MasterDataRowBase {
public:
    explicit ShopProductData(const MasterDataRow& row);

    int ShopId() const { return _shopId; }
    int ItemId() const { return _itemId; }
    int RequiredPoints() const { return _requiredPoints; }

private:
    int _shopId = 0;
    int _itemId = 0;
    int _requiredPoints = 0;
};

} // namespace Korvane::Scripts::MasterData
