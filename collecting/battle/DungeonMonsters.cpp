/*
 * Moves the front group out of the queue and drops its slot, so each is handed out once; a Count
 * of 0 means PopNext throws.
 */
#include "collecting/battle/DungeonMonsters.h"

#include <stdexcept>

namespace Korvane::Scripts::Scenes::Dungeon {

MonsterGroupParameters DungeonMonsters::PopNext() {
    if (_monsterGroupParameters.empty()) throw std::logic_error("no monster group is left in the quest");
    MonsterGroupParameters next = std::move(_monsterGroupParameters.front());
    _monsterGroupParameters.pop_front();
    return next;
}

} // namespace Korvane::Scripts::Scenes::Dungeon
