/*
 * Fills one balloon line from its row, reading the category column as an enum rather than a
 * number.
 */
#include "data/master/CustomerMessageData.h"

namespace Korvane::Scripts::MasterData {

CustomerMessageData::CustomerMessageData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _customer_id = row.Int("customer_id");
    _messageCategory = row.Enum<Types::CustomerMessageCategory>("category");
    _message = row.Localized("message");
}

} // namespace Korvane::Scripts::MasterData
