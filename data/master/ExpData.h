#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"

namespace Korvane::Scripts::MasterData {

// One soldier level and the cost of the next level-up; the id equals the level.
class ExpData : public MasterDataRowBase {
public:
    explicit ExpData(const MasterDataRow& row);

    int Level() const { return _level; }
    // Money to raise a soldier from this level to the next.
    int Next() const { return _next; }
    // The cumulative amount at which this level starts.
    int Total() const { return _total; }

private:
    int _level = 0;
    int _next = 0;
    int _total = 0;
};

} // namespace Korvane::Scripts::MasterData
