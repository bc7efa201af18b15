#include "data/save/records/PlayerEnergy.h"

namespace Korvane::Scripts::SaveData::SaveData {

void PlayerEnergy::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &_energy,
        &_healingTime,
    });
}

} // namespace Korvane::Scripts::SaveData::SaveData
