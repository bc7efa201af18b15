#pragma once

#include <string>
#include <vector>

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/rules/Money.h"
#include "data/rules/Popularity.h"
#include "data/rules/StoreRank.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One request letter: who sends it, the item asked for, the reward and when it may be posted.
class LetterData : public MasterDataRowBase {
public:
    explicit LetterData(const MasterDataRow& row);

    int LetterCustomerId() const { return _letterCustomerId; }
    const std::string& Title() const { return _title.Get(); }
    // Text between "[" and "]" is shown highlighted.
    const std::string& Message() const { return _message.Get(); }
    const std::string& SuccessMessage() const { return _successMessage.Get(); }
    const std::string& FailureMessage() const { return _failureMessage.Get(); }
    int ItemId() const { return _itemId; }
    Scenes::Common::Money RewardMoney() const { return Scenes::Common::Money(_rewardMoney); }
    Scenes::Common::Popularity RewardPopularity() const { return Scenes::Common::Popularity(_rewardPopularity); }
    Scenes::Common::StoreRank RequiredRank() const { return Scenes::Common::StoreRank(_requiredRank); }
    // Letters to fulfil first; 0 means none.
    const std::vector<int>& RequiredLetterIds() const { return _requiredLetterIds; }

private:
    int _letterCustomerId = 0;
    System::LocalizedString _title;
    System::LocalizedString _message;
    System::LocalizedString _successMessage;
    System::LocalizedString _failureMessage;
    int _itemId = 0;
    int _rewardMoney = 0;
    int _rewardPopularity = 0;
    int _requiredRank = 0;
    std::vector<int> _requiredLetterIds;
};

} // namespace Korvane::Scripts::MasterData
