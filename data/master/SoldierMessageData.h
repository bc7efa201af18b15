#pragma once

#include <vector>

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/master/types/SoldierMessageCondition.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One line a soldier says on the quest result, with the two conditions the quest must have met.
class SoldierMessageData : public MasterDataRowBase {
public:
    explicit SoldierMessageData(const MasterDataRow& row);

    // Among the lines that may be said, only the highest priority is a candidate.
    int Priority() const { return _priority; }
    int SoldierId() const { return _soldierId; }
    const std::vector<Types::SoldierMessageCondition>& MessageConditions() const { return _messageConditions; }
    const System::LocalizedString& Message() const { return _message; }

private:
    int _priority = 0;
    int _soldierId = 0;
    std::vector<Types::SoldierMessageCondition> _messageConditions;
    System::LocalizedString _message;
};

} // namespace Korvane::Scripts::MasterData
