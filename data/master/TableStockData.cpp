/*
 * Builds a stock level from its sheet row; MasterDataTableStock finds it by level, not id.
 */
#include "data/master/TableStockData.h"

namespace Korvane::Scripts::MasterData {

TableStockData::TableStockData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _level = row.Int("level");
    _stock = row.Int("stock");
    _price = row.Int("price");
}

} // namespace Korvane::Scripts::MasterData
