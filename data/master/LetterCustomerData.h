/*
 * Declares a read-only record of a letter sender, pairing a name with a character.
 */
#pragma once

#include <string>

#include "data/master/MasterDataRow.h"
#include "data/master/MasterDataRowBase.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::MasterData {

// One letter sender.
class LetterCustomerData : public MasterDataRowBase {
public:
    explicit LetterCustomerData(const MasterDataRow& row);

    // Asks the localized string for its text on each call instead of keeping a separate plain
    // copy.
    const std::string& Name() const { return _name.Get(); }
    int CharacterId() const { return _characterId; }

private:
    System::LocalizedString _name;
    int _characterId = 0;
};

} // namespace Korvane::Scripts::MasterData
