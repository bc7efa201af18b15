/*
 * Holds the list of monster parameters that a monster group is built from, in the order in which
 * places are given out.
 */
#pragma once

#include <vector>

#include "collecting/battle/MonsterParameter.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The monsters of one battle.
class MonsterGroupParameters {
public:
    MonsterGroupParameters(int monsterId, int dungeonId, MasterData::Types::SpawnCategory spawnCategory);
    MonsterGroupParameters(const std::vector<int>& monsterIds, int dungeonId, MasterData::Types::SpawnCategory spawnCategory);

    // Returns a copy, so changing it leaves this object as it was.
    std::vector<MonsterParameter> GetParameters() const { return _parameters; }
    // Throws std::out_of_range for an index past the end, and for a negative one, which turns into
    // a huge unsigned value.
    const MonsterParameter& GetParameter(int index) const { return _parameters.at(static_cast<size_t>(index)); }
    int Count() const { return static_cast<int>(_parameters.size()); }
    int GetDungeonId() const { return _dungeonId; }

private:
    std::vector<MonsterParameter> _parameters;
    int _dungeonId = 0;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
