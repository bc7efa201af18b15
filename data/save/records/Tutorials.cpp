#include "data/save/records/Tutorials.h"

#include <memory>

namespace Korvane::Scripts::SaveData::SaveData {

void Tutorials::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    for (int n = 1; n <= TutorialCount; ++n) {
        saveValues.push_back(
            &_playedFlags.Add(n, std::make_unique<SaveValue::SaveValueBoolean>("p_" + std::to_string(n), false)));
    }
}

} // namespace Korvane::Scripts::SaveData::SaveData
