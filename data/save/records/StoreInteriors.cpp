/*
 * Lists the save values of the interiors: the four choices, then a bought flag and a new flag per
 * row of the interior table, which must therefore be available before registration.
 */
#include "data/save/records/StoreInteriors.h"

#include <memory>

#include "data/master/MD.h"

namespace Korvane::Scripts::SaveData::SaveData {

void StoreInteriors::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {&_wallpaper, &_floor, &_mat, &_furniture});
    const auto& interiors = MasterData::MD::Interior().GetAllData();
    for (const auto& data : interiors) {
        // Interior 7 gets the key b_7 here and n_7 below; the rows own the flag, and the list only
        // points to it.
        saveValues.push_back(&_boughtFlags.Add(
            data.Id(), std::make_unique<SaveValue::SaveValueBoolean>("b_" + std::to_string(data.Id()), false)));
    }
    for (const auto& data : interiors) {
        saveValues.push_back(&_newFlags.Add(
            data.Id(), std::make_unique<SaveValue::SaveValueBoolean>("n_" + std::to_string(data.Id()), true)));
    }
}

} // namespace Korvane::Scripts::SaveData::SaveData
