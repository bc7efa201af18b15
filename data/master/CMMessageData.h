/*
 * Declares a read-only record that joins a character id and a store rank to a line of text.
 */
#pragma once

#include <string>

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One character line by store rank.
class CMMessageData : public MasterDataRowBase {
public:
    explicit CMMessageData(const MasterDataRow& row);

    int CharacterId() const { return _characterId; }
    // A plain int here, unlike DungeonData::UnlockRank, which wraps its value in a StoreRank.
    int RequiredRank() const { return _requiredRank; }
    const std::string& Message() const { return _message.Get(); }

private:
    int _characterId = 0;
    int _requiredRank = 0;
    System::LocalizedString _message;
};

} // namespace Korvane::Scripts::MasterData
