#include "store/StoreSaveUtility.h"

#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Store {

using SaveData::Save;

bool StoreSaveUtility::IsLetterVisible(const MasterData::LetterData& letterData) {
    const auto& letters = Save::Letters();
    if (letters.IsCleared(letterData.Id())) return false;
    if (Save::Store().GetRank() < letterData.RequiredRank()) return false;
    for (const int required : letterData.RequiredLetterIds()) {
        if (required != 0 && !letters.IsCleared(required)) return false;
    }
    return true;
}

} // namespace Korvane::Scripts::Scenes::Store
