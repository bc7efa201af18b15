#pragma once

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// A first tap on an item of the letter item choice: it is framed and shown.
struct LetterItemSelectMessage {
    MasterData::ItemData ItemData = MasterData::ItemData::Empty();
};

} // namespace Korvane::Scripts::Scenes::Store
