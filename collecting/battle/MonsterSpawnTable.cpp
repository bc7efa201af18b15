/*
 * Sorts a stage's spawn rows into one list per kind when built, then draws a monster id from a
 * list by weight. The lists hold pointers to the master rows, so the master data must outlive the
 * table.
 */
#include "collecting/battle/MonsterSpawnTable.h"

#include "data/master/MD.h"
#include "foundation/WeightRandomSelector.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using MasterData::Types::SpawnCategory;

MonsterSpawnTable::MonsterSpawnTable(int stageId) : _dungeonStageData(&MasterData::MD::DungeonStage().GetData(stageId)) {
    // The stage id doubles as the dungeon id of its spawn rows.
    for (const auto* row : MasterData::MD::SpawnTable().GetDataByDungeonId(stageId)) {
        switch (row->SpawnCategory()) {
            case SpawnCategory::Mob: _mobList.push_back(row); break;
            case SpawnCategory::MiniBoss: _miniBossList.push_back(row); break;
            case SpawnCategory::Boss: _bossList.push_back(row); break;
            // Rows of another kind are left out and can never be drawn.
            default: break;
        }
    }
}

int MonsterSpawnTable::SelectRandomly(const std::vector<const MasterData::MonsterSpawnTableData*>& list) {
    // The selector is built afresh for each draw, so draws don't affect one another; weights 1 and
    // 3 give chances of 25% and 75%.
    Utility::WeightRandomSelector<int> selector;
    for (const auto* row : list) selector.Add(row->Weight(), row->MonsterId());
    return selector.Select();
}

} // namespace Korvane::Scripts::Scenes::Dungeon
