/*
 * Both getters go through Find, so a level without a row ends in the same exception whichever
 * value was asked for.
 */
#include "data/master/MasterDataTableStock.h"

namespace Korvane::Scripts::MasterData {

const TableStockData& MasterDataTableStock::Find(Scenes::Common::TableStockLevel level) const {
    for (const auto& row : _dataList) {
        if (row.Level() == level) return row;
    }
    // The result is a reference and cannot be null, so a missing level has to throw.
    throw engine::KeyNotFoundException("no table-stock row for level " + level.ToString());
}

int MasterDataTableStock::GetStock(Scenes::Common::TableStockLevel level) const { return Find(level).Stock(); }

Scenes::Common::Money MasterDataTableStock::GetPrice(Scenes::Common::TableStockLevel level) const { return Find(level).Price(); }

} // namespace Korvane::Scripts::MasterData
