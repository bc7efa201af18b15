/*
 * Selects items whose how-to-get number is above 7, so 7 is left out and 8 is kept.
 */
#include "data/master/MasterDataItem.h"

namespace Korvane::Scripts::MasterData {

std::vector<const ItemData*> MasterDataItem::GetShopItems() const {
    std::vector<const ItemData*> items;
    for (const auto& item : _dataList) {
        if (static_cast<int>(item.HowToGet()) > 7) items.push_back(&item);
    }
    return items;
}

} // namespace Korvane::Scripts::MasterData
