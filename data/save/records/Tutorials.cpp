/*
 * Creates one played flag per tutorial number, with the keys p_1 to p_22, and can set them all
 * back to not played while keeping the rows.
 */
#include "data/save/records/Tutorials.h"

#include <memory>

namespace Korvane::Scripts::SaveData::SaveData {

void Tutorials::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    for (int n = 1; n <= TutorialCount; ++n) {
        saveValues.push_back(
            &_playedFlags.Add(n, std::make_unique<SaveValue::SaveValueBoolean>("p_" + std::to_string(n), false)));
    }
}

void Tutorials::ResetAll() {
    for (const auto& [id, flag] : _playedFlags) flag->Set(false);
}

} // namespace Korvane::Scripts::SaveData::SaveData
