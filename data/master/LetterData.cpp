/*
 * Fills one request letter from its row: sender, texts, requested item, rewards and posting
 * conditions.
 */
#include "data/master/LetterData.h"

namespace Korvane::Scripts::MasterData {

LetterData::LetterData(const MasterDataRow& row) : MasterDataRowBase(row.Int("id")) {
    _letterCustomerId = row.Int("letter_customer_id");
    _title = row.Localized("title");
    _message = row.Localized("message");
    _successMessage = row.Localized("success");
    _failureMessage = row.Localized("failure");
    _itemId = row.Int("item_id");
    _rewardMoney = row.Int("money");
    _rewardPopularity = row.Int("popularity");
    _requiredRank = row.Int("required_rank");
    // The list has two entries even when a column is 0, so readers must skip zeros rather than
    // test for an empty list.
    _requiredLetterIds = {row.Int("required_letter_1"), row.Int("required_letter_2")};
}

} // namespace Korvane::Scripts::MasterData
