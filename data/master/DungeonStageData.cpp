/*
 * Fills one dungeon stage from its row: its dungeon and number, name, energy cost and the three
 * monster counts.
 */
#include "data/master/DungeonStageData.h"

namespace Korvane::Scripts::MasterData {

DungeonStageData::DungeonStageData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _dungeonId = row.Int("dungeon_id");
    _stageNo = row.Int("stage");
    _name = row.Localized("name");
    _energyCost = row.Int("energy_cost");
    _mobNumber = row.Int("mob");
    _miniBossNumber = row.Int("mini_boss");
    _bossNumber = row.Int("boss");
}

} // namespace Korvane::Scripts::MasterData
