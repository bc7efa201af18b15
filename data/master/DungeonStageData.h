/*
 * Declares a read-only record of a dungeon stage, tied to its dungeon by id. Monster counts are
 * kept separately for mobs, mini bosses and bosses.
 */
#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/rules/Energy.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One stage of a dungeon: how many monsters of each kind it fights.
class DungeonStageData : public MasterDataRowBase {
public:
    explicit DungeonStageData(const MasterDataRow& row);

    int DungeonId() const { return _dungeonId; }
    // The stage's number from its own column, separate from the row id that the base class
    // receives.
    int StageNo() const { return _stageNo; }
    const System::LocalizedString& Name() const { return _name; }
    // Wraps the stored int in an Energy, so callers get the rule type rather than a bare number.
    Scenes::Common::Energy EnergyCost() const { return Scenes::Common::Energy(_energyCost); }
    int MobNumber() const { return _mobNumber; }
    int MiniBossNumber() const { return _miniBossNumber; }
    int BossNumber() const { return _bossNumber; }

private:
    int _dungeonId = 0;
    int _stageNo = 0;
    System::LocalizedString _name;
    int _energyCost = 0;
    int _mobNumber = 0;
    int _miniBossNumber = 0;
    int _bossNumber = 0;
};

} // namespace Korvane::Scripts::MasterData
