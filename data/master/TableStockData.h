#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/rules/Money.h"
#include "data/rules/TableStockLevel.h"

namespace Korvane::Scripts::MasterData {

// One sales-table stock level: how many items a table holds and what the next level costs.
class TableStockData : public MasterDataRowBase {
public:
    explicit TableStockData(const MasterDataRow& row);

    Scenes::Common::TableStockLevel Level() const { return Scenes::Common::TableStockLevel(_level); }
    // Items one table holds at this level, before the New Game+ addition.
    int Stock() const { return _stock; }
    // Cost of the step to the next level.
    Scenes::Common::Money Price() const { return Scenes::Common::Money(_price); }

private:
    int _level = 0;
    int _stock = 0;
    int _price = 0;
};

} // namespace Korvane::Scripts::MasterData
