#pragma once

#include <utility>
#include <vector>

#include "collecting/battle/DungeonMonsters.h"
#include "collecting/battle/MonsterSpawnTable.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// Draws a stage's monsters: its mobs, then mini-bosses, then bosses, one monster per battle.
class DungeonMonsterSelector {
public:
    explicit DungeonMonsterSelector(int dungeonStageId);

    DungeonMonsters Select();

private:
    const MasterData::DungeonStageData* _dungeonStageData;
    MonsterSpawnTable _table;
    std::vector<std::pair<int, MasterData::Types::SpawnCategory>> _monsters;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
