/*
 * Copies one sheet row into plain integers; the header's accessors wrap the level and price in
 * their value types on each call.
 */
#include "data/master/TableUpgradeData.h"

namespace Korvane::Scripts::MasterData {

TableUpgradeData::TableUpgradeData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _level = row.Int("level");
    _amount = row.Int("amount");
    _price = row.Int("price");
}

} // namespace Korvane::Scripts::MasterData
