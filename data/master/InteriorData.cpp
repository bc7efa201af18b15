/*
 * Fills one interior piece from its row; price and rank stay plain integers, which the getters
 * wrap in Money and StoreRank.
 */
#include "data/master/InteriorData.h"

namespace Korvane::Scripts::MasterData {

InteriorData::InteriorData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _no = row.Int("no");
    _category = row.Enum<Types::InteriorCategory>("category");
    _price = row.Int("price");
    _name = row.Localized("name");
    _rank = row.Int("rank");
    _iconFileName = row.Text("icon_filename");
}

} // namespace Korvane::Scripts::MasterData
