/*
 * Fills one dungeon from its row: localized name, unlock rank and level.
 */
#include "data/master/DungeonData.h"

namespace Korvane::Scripts::MasterData {

DungeonData::DungeonData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _name = row.Localized("name");
    _unlockRank = row.Int("unlock_rank");
    _level = row.Int("level");
}

} // namespace Korvane::Scripts::MasterData
