/*
 * Builds one saved flag per row of the achievement table and adds it to the record's list of save
 * values. The rows are made during registration, so the master data must be available by then.
 */
#include "data/save/records/Achievements.h"

#include <memory>

#include "data/master/MD.h"

namespace Korvane::Scripts::SaveData::SaveData {

namespace {

std::string Suffix(int id) { return std::to_string(id); }

} // namespace

// Id 12 gets the save key "c_12"; another prefix would no longer match the flags in existing
// saves.
Achievements::Achievement::Achievement(int id)
    : Cleared("c_" + Suffix(id), false) {}

void Achievements::Achievement::RegisterTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &Cleared,
    });
}

void Achievements::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    for (const auto& data : MasterData::MD::Achievement().GetAllData()) {
        _achievements.Add(data.Id(), std::make_unique<Achievement>(data.Id())).RegisterTo(saveValues);
    }
}

} // namespace Korvane::Scripts::SaveData::SaveData
