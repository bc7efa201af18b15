/*
 * Turns a table level into its amount or price by way of Find, which scans the rows in order and
 * stops at the first match.
 */
#include "data/master/MasterDataTableUpgrade.h"

namespace Korvane::Scripts::MasterData {

const TableUpgradeData& MasterDataTableUpgrade::Find(Scenes::Common::TableLevel level) const {
    for (const auto& row : _dataList) {
        if (row.Level() == level) return row;
    }
    // Throwing here spares both getters a check before they read the row.
    throw engine::KeyNotFoundException("no table-upgrade row for level " + level.ToString());
}

int MasterDataTableUpgrade::GetAmount(Scenes::Common::TableLevel level) const { return Find(level).Amount(); }

Scenes::Common::Money MasterDataTableUpgrade::GetPrice(Scenes::Common::TableLevel level) const { return Find(level).Price(); }

} // namespace Korvane::Scripts::MasterData
