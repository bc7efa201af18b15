#pragma once

#include "data/master/LetterData.h"

namespace Korvane::Scripts::Scenes::Store {

// The rules of the store over the save records.
class StoreSaveUtility {
public:
    StoreSaveUtility() = delete;

    // Not fulfilled yet, the store rank reaches the letter's, and every letter it needs first
    // (a required id of 0 needs none) is fulfilled.
    static bool IsLetterVisible(const MasterData::LetterData& letterData);
};

} // namespace Korvane::Scripts::Scenes::Store
