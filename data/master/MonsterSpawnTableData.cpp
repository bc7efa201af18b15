/*
 * Builds a spawn entry from its sheet row; the monster is kept as an id and not looked up here.
 */
#include "data/master/MonsterSpawnTableData.h"

namespace Korvane::Scripts::MasterData {

MonsterSpawnTableData::MonsterSpawnTableData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _dungeonId = row.Int("dungeon_id");
    _spawnCategory = row.Enum<Types::SpawnCategory>("category");
    _monsterId = row.Int("monster");
    _weight = row.Int("weight");
}

} // namespace Korvane::Scripts::MasterData
