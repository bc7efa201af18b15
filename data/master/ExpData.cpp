/*
 * Fills one soldier level from its row, with its next and total amounts.
 */
#include "data/master/ExpData.h"

namespace Korvane::Scripts::MasterData {

ExpData::ExpData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _level = row.Int("level");
    _next = row.Int("next");
    _total = row.Int("total");
}

} // namespace Korvane::Scripts::MasterData
