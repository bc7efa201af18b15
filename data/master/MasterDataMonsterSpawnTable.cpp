/*
 * Collects a dungeon's spawn rows by scanning the whole table; a dungeon without any gives an
 * empty list, not an error.
 */
#include "data/master/MasterDataMonsterSpawnTable.h"

namespace Korvane::Scripts::MasterData {

std::vector<const MonsterSpawnTableData*> MasterDataMonsterSpawnTable::GetDataByDungeonId(int dungeonId) const {
    std::vector<const MonsterSpawnTableData*> rows;
    for (const auto& row : _dataList) {
        if (row.DungeonId() == dungeonId) rows.push_back(&row);
    }
    return rows;
}

} // namespace Korvane::Scripts::MasterData
