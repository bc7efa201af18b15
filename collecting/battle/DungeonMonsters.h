#pragma once

#include <deque>
#include <vector>

#include "collecting/battle/MonsterGroupParameters.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The monster groups of a quest still to fight, in battle order.
class DungeonMonsters {
public:
    DungeonMonsters() = default;
    explicit DungeonMonsters(const std::vector<MonsterGroupParameters>& groups)
        : _monsterGroupParameters(groups.begin(), groups.end()) {}

    // Throws std::logic_error on an empty queue.
    MonsterGroupParameters PopNext();
    int Count() const { return static_cast<int>(_monsterGroupParameters.size()); }

private:
    std::deque<MonsterGroupParameters> _monsterGroupParameters;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
