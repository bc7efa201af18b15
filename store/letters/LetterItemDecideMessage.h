#pragma once

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// The player confirmed giving this item for the letter.
struct LetterItemDecideMessage {
    MasterData::ItemData ItemData = MasterData::ItemData::Empty();
};

} // namespace Korvane::Scripts::Scenes::Store
