#pragma once

#include <vector>

#include "data/master/DungeonStageData.h"
#include "data/master/MonsterSpawnTableData.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// A stage's spawn rows by kind, each drawn by weight.
class MonsterSpawnTable {
public:
    // Throws engine::KeyNotFoundException for an unknown stage.
    explicit MonsterSpawnTable(int stageId);

    // Each throws std::logic_error when its kind has no rows.
    int SelectMobIdRandomly() const { return SelectRandomly(_mobList); }
    int SelectMiniBossIdRandomly() const { return SelectRandomly(_miniBossList); }
    int SelectBossIdRandomly() const { return SelectRandomly(_bossList); }

    const MasterData::DungeonStageData& GetStageData() const { return *_dungeonStageData; }

private:
    static int SelectRandomly(const std::vector<const MasterData::MonsterSpawnTableData*>& list);

    const MasterData::DungeonStageData* _dungeonStageData = nullptr;
    std::vector<const MasterData::MonsterSpawnTableData*> _mobList;
    std::vector<const MasterData::MonsterSpawnTableData*> _miniBossList;
    std::vector<const MasterData::MonsterSpawnTableData*> _bossList;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
