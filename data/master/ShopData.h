#pragma once

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "data/rules/StoreRank.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One town shop: its name, its keeper and the store rank that opens it.
class ShopData : public MasterDataRowBase {
public:
    explicit ShopData(const MasterDataRow& row);

    const System::LocalizedString& Name() const { return _name; }
    // The shopkeeper's name.
    const System::LocalizedString& MasterName() const { return _masterName; }
    int CharacterId() const { return _characterId; }
    Scenes::Common::StoreRank UnlockRank() const { return Scenes::Common::StoreRank(_unlockRank); }

private:
    System::LocalizedString _name;
    System::LocalizedString _masterName;
    int _characterId = 0;
    int _unlockRank = 0;
};

} // namespace Korvane::Scripts::MasterData
