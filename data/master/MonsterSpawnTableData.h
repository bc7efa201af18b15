#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/master/types/SpawnCategory.h"

namespace Korvane::Scripts::MasterData {

// A monster that can appear in a dungeon, with its draw weight among the same kind.
class MonsterSpawnTableData : public MasterDataRowBase {
public:
    explicit MonsterSpawnTableData(const MasterDataRow& row);

    int DungeonId() const { return _dungeonId; }
    Types::SpawnCategory SpawnCategory() const { return _spawnCategory; }
    int MonsterId() const { return _monsterId; }
    int Weight() const { return _weight; }

private:
    int _dungeonId = 0;
    Types::SpawnCategory _spawnCategory{};
    int _monsterId = 0;
    int _weight = 0;
};

} // namespace Korvane::Scripts::MasterData
