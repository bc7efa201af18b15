#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/rules/Money.h"
#include "data/rules/TableLevel.h"

namespace Korvane::Scripts::MasterData {

// One sales-table level: how many tables stand and what the next level costs.
class TableUpgradeData : public MasterDataRowBase {
public:
    explicit TableUpgradeData(const MasterDataRow& row);

    Scenes::Common::TableLevel Level() const { return Scenes::Common::TableLevel(_level); }
    // Sales tables in use at this level.
    int Amount() const { return _amount; }
    // Cost of the step to the next level.
    Scenes::Common::Money Price() const { return Scenes::Common::Money(_price); }

private:
    int _level = 0;
    int _amount = 0;
    int _price = 0;
};

} // namespace Korvane::Scripts::MasterData
