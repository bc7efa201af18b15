#include "data/save/records/SalesHolder.h"

namespace Korvane::Scripts::SaveData::SaveData {

void SalesHolder::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &_collectableMoney,
        &_collectablePopularity,
        &_collectableEnergy,
    });
}

} // namespace Korvane::Scripts::SaveData::SaveData
