/*
 * Finds a badge by scanning rows in sheet order, since the id map cannot answer by category.
 */
#include "data/master/MasterDataBadge.h"

namespace Korvane::Scripts::MasterData {

const BadgeData* MasterDataBadge::GetData(BadgeData::Category category) const {
    for (const auto& row : _dataList) {
        if (row.GetCategory() == category) return &row;
    }
    return nullptr;
}

} // namespace Korvane::Scripts::MasterData
