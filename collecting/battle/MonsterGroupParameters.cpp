/*
 * Turns monster ids into full parameters that share one dungeon and one spawn category.
 */
#include "collecting/battle/MonsterGroupParameters.h"

namespace Korvane::Scripts::Scenes::Dungeon {

MonsterGroupParameters::MonsterGroupParameters(int monsterId, int dungeonId, MasterData::Types::SpawnCategory spawnCategory)
    : _parameters{MonsterParameter(monsterId, dungeonId, spawnCategory)}, _dungeonId(dungeonId) {}

MonsterGroupParameters::MonsterGroupParameters(const std::vector<int>& monsterIds, int dungeonId,
                                               MasterData::Types::SpawnCategory spawnCategory)
    : _dungeonId(dungeonId) {
    // Keeps the order of the ids; a repeated id gives another monster, and an empty list gives
    // none.
    for (int id : monsterIds) _parameters.emplace_back(id, dungeonId, spawnCategory);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
