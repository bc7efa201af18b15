/*
 * Declares a read-only record that links a balloon line to its customer by id and to a message
 * category.
 */
#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/master/types/CustomerMessageCategory.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One balloon line of a customer.
class CustomerMessageData : public MasterDataRowBase {
public:
    explicit CustomerMessageData(const MasterDataRow& row);

    int CustomerId() const { return _customer_id; }
    Types::CustomerMessageCategory MessageCategory() const { return _messageCategory; }
    // Hands out the localized string itself, not its current text as CMMessageData does, so the
    // caller resolves it.
    const System::LocalizedString& Message() const { return _message; }

private:
    int _customer_id = 0;
    Types::CustomerMessageCategory _messageCategory{};
    System::LocalizedString _message;
};

} // namespace Korvane::Scripts::MasterData
