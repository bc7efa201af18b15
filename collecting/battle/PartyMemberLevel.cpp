/*
 * Converts total experience into a level and the progress within it by scanning the level table.
 * The constructor first gets the level from the calculator, then finds that level's row for the
 * remaining figures.
 */
#include "collecting/battle/PartyMemberLevel.h"

#include "data/master/MD.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using MasterData::MD;

int PartyMemberLevel::MaxLevel() { return MD::Exp().GetMaxLevel(); }

int PartyMemberLevelCalculator::CalculateLevel(int totalExp) {
    int level = PartyMemberLevel::MinLevel;
    for (const auto& row : MD::Exp().GetAllData()) {
        // The scan does not stop at the first match, so rows must ascend by total. With totals 0,
        // 100 and 300, 250 experience gives the second row's level.
        if (row.Total() <= totalExp) level = row.Level();
    }
    return level;
}

PartyMemberLevel::PartyMemberLevel(int totalExp)
    : _levelValue(PartyMemberLevelCalculator::CalculateLevel(totalExp)), _totalExp(totalExp) {
    // The first row stands in if no row carries the level, so the table must not be empty.
    const auto* row = &MD::Exp().GetAllData().front();
    for (const auto& r : MD::Exp().GetAllData()) {
        if (r.Level() == _levelValue) row = &r;
    }
    // In that example progress is 250 - 100 = 150; at the highest level it is reported as 0.
    _expAtCurrentLevel = _levelValue >= MaxLevel() ? 0 : totalExp - row->Total();
    _expToNextLevel = row->Next();
}

} // namespace Korvane::Scripts::Scenes::Dungeon
