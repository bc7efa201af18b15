/*
 * Reads the top level from the last row, so the sheet must list levels in ascending order.
 */
#include "data/master/MasterDataExp.h"

#include <stdexcept>

namespace Korvane::Scripts::MasterData {

int MasterDataExp::GetMaxLevel() const {
    if (_dataList.empty()) throw std::logic_error("the level table is empty");
    return _dataList.back().Level();
}

} // namespace Korvane::Scripts::MasterData
