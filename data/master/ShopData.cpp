/*
 * Builds a shop from its sheet row; each of its two names needs a Japanese and an English column.
 */
#include "data/master/ShopData.h"

namespace Korvane::Scripts::MasterData {

ShopData::ShopData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _name = row.Localized("name");
    _masterName = row.Localized("master_name");
    _characterId = row.Int("chara_id");
    _unlockRank = row.Int("rank");
}

} // namespace Korvane::Scripts::MasterData
