#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One talk line of a shopkeeper; "[user]" stands for the player's name.
class ShopMessageData : public MasterDataRowBase {
public:
    explicit ShopMessageData(const MasterDataRow& row);

    int ShopId() const { return _shopId; }
    const System::LocalizedString& Message() const { return _message; }

private:
    int _shopId = 0;
    System::LocalizedString _message;
};

} // namespace Korvane::Scripts::MasterData
