#pragma once

#include "data/master/LetterData.h"

namespace Korvane::Scripts::Scenes::Store {

// A letter cell was tapped: the letter list (in the store) or the record list (in the menu) opens it.
struct LetterClickMessage {
    const MasterData::LetterData* Letter = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Store
