/*
 * Builds a store rank from its sheet row; id and rank are separate columns, and lookups use rank.
 */
#include "data/master/StoreRankData.h"

namespace Korvane::Scripts::MasterData {

StoreRankData::StoreRankData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _rank = row.Int("rank");
    _sales = row.Int("sales");
    _popularity = row.Int("popularity");
    _title = row.Localized("title");
}

} // namespace Korvane::Scripts::MasterData
