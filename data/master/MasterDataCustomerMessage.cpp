/*
 * Filters the message rows by customer and category in one pass over the table, returning pointers
 * to the table's own rows, not copies.
 */
#include "data/master/MasterDataCustomerMessage.h"

namespace Korvane::Scripts::MasterData {

std::vector<const CustomerMessageData*> MasterDataCustomerMessage::GetDataByCategory(
    int customerId, Types::CustomerMessageCategory category) const {
    std::vector<const CustomerMessageData*> rows;
    for (const auto& row : _dataList) {
        if (row.CustomerId() == customerId && row.MessageCategory() == category) rows.push_back(&row);
    }
    return rows;
}

} // namespace Korvane::Scripts::MasterData
