/*
 * Collects the interiors of one category by scanning every row; the pointers refer to rows the
 * table still owns.
 */
#include "data/master/MasterDataInterior.h"

namespace Korvane::Scripts::MasterData {

std::vector<const InteriorData*> MasterDataInterior::GetDataWithCategory(Types::InteriorCategory category) const {
    std::vector<const InteriorData*> rows;
    for (const auto& row : _dataList) {
        if (row.Category() == category) rows.push_back(&row);
    }
    return rows;
}

} // namespace Korvane::Scripts::MasterData
