#include "data/save/records/BackgroundSale.h"

namespace Korvane::Scripts::SaveData::SaveData {

void BackgroundSale::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &_startedUniversalTime,
        &_saleTime,
    });
}

} // namespace Korvane::Scripts::SaveData::SaveData
