/*
 * Finds stages by dungeon and number, and steps forward or back with wrapping. Both step methods
 * first get the highest stage number, which throws for a dungeon without stages, and then look up
 * the computed number.
 */
#include "data/master/MasterDataDungeonStage.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Korvane::Scripts::MasterData {

std::vector<const DungeonStageData*> MasterDataDungeonStage::GetDataByDungeon(int dungeonId) const {
    std::vector<const DungeonStageData*> rows;
    for (const auto& row : _dataList) {
        if (row.DungeonId() == dungeonId) rows.push_back(&row);
    }
    return rows;
}

const DungeonStageData* MasterDataDungeonStage::GetDataByParams(int dungeonId, int stageNo) const {
    for (const auto& row : _dataList) {
        if (row.DungeonId() == dungeonId && row.StageNo() == stageNo) return &row;
    }
    return nullptr;
}

int MasterDataDungeonStage::GetMaxStageNo(int dungeonId) const {
    bool found = false;
    int max = 0;
    for (const auto& row : _dataList) {
        if (row.DungeonId() != dungeonId) continue;
        // The first match replaces the starting 0, so the result is always a number from the
        // sheet.
        max = found ? std::max(max, row.StageNo()) : row.StageNo();
        found = true;
    }
    if (!found) throw std::logic_error("dungeon " + std::to_string(dungeonId) + " has no stages");
    return max;
}

const DungeonStageData* MasterDataDungeonStage::GetNextStageData(int dungeonId, int currentStageNo) const {
    const int max = GetMaxStageNo(dungeonId);
    // The last int has no successor: nothing follows it, not even a wrap to stage 1.
    if (currentStageNo == std::numeric_limits<int>::max()) return nullptr;
    // With a maximum of 5, stage 4 leads to 5 and stage 5 leads to 1. A gap in the numbering gives
    // null, as no row matches.
    const int next = currentStageNo + 1 > max ? 1 : currentStageNo + 1;
    return GetDataByParams(dungeonId, next);
}

const DungeonStageData* MasterDataDungeonStage::GetPreviousStageData(int dungeonId, int currentStageNo) const {
    const int max = GetMaxStageNo(dungeonId);
    // Subtracting 1 from the smallest int would overflow.
    if (currentStageNo == std::numeric_limits<int>::min()) return nullptr;
    // With a maximum of 5, stage 1 gives 0 and so wraps to 5, while stage 3 gives 2.
    const int previous = currentStageNo - 1 <= 0 ? max : currentStageNo - 1;
    return GetDataByParams(dungeonId, previous);
}

} // namespace Korvane::Scripts::MasterData
