/*
 * Rolls a stage's line-up: each Select draws afresh from the spawn table and wraps every id in a
 * group of its own. With 3 mobs, 1 mini-boss and 1 boss it returns 5 groups, the boss last.
 */
#include "collecting/battle/DungeonMonsterSelector.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using MasterData::Types::SpawnCategory;

DungeonMonsterSelector::DungeonMonsterSelector(int dungeonStageId)
    : _dungeonStageData(nullptr), _table(dungeonStageId) {
    // Set here, not in the initializer list, because _table is declared later and is built after
    // this pointer.
    _dungeonStageData = &_table.GetStageData();
}

DungeonMonsters DungeonMonsterSelector::Select() {
    _monsters.clear();
    for (int i = 0; i < _dungeonStageData->MobNumber(); ++i) _monsters.emplace_back(_table.SelectMobIdRandomly(), SpawnCategory::Mob);
    for (int i = 0; i < _dungeonStageData->MiniBossNumber(); ++i)
        _monsters.emplace_back(_table.SelectMiniBossIdRandomly(), SpawnCategory::MiniBoss);
    for (int i = 0; i < _dungeonStageData->BossNumber(); ++i) _monsters.emplace_back(_table.SelectBossIdRandomly(), SpawnCategory::Boss);
    std::vector<MonsterGroupParameters> groups;
    groups.reserve(_monsters.size());
    for (const auto& [monsterId, category] : _monsters) groups.emplace_back(monsterId, _dungeonStageData->DungeonId(), category);
    return DungeonMonsters(groups);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
