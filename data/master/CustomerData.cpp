/*
 * Fills one store customer from its row; both columns are plain integers.
 */
#include "data/master/CustomerData.h"

namespace Korvane::Scripts::MasterData {

CustomerData::CustomerData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _character_id = row.Int("chara_id");
    _category = row.Int("category");
}

} // namespace Korvane::Scripts::MasterData
