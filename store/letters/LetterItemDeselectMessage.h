#pragma once

#include "data/master/ItemData.h"

namespace Korvane::Scripts::Scenes::Store {

// A button of the letter item choice stopped showing this item.
struct LetterItemDeselectMessage {
    MasterData::ItemData ItemData = MasterData::ItemData::Empty();
};

} // namespace Korvane::Scripts::Scenes::Store
