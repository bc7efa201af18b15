/*
 * Builds a soldier's line from its sheet row.
 */
#include "data/master/SoldierMessageData.h"

namespace Korvane::Scripts::MasterData {

SoldierMessageData::SoldierMessageData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _priority = row.Int("priority");
    _soldierId = row.Int("soldier_id");
    // The list always has two entries, in column order, and both cells must hold a valid member.
    _messageConditions = {row.Enum<Types::SoldierMessageCondition>("condition_1"), row.Enum<Types::SoldierMessageCondition>("condition_2")};
    _message = row.Localized("message");
}

} // namespace Korvane::Scripts::MasterData
