/*
 * Hands the record's one timestamp to the base class, as the only value registered here.
 */
#include "data/save/records/LastUpdatedTime.h"

namespace Korvane::Scripts::SaveData::SaveData {

void LastUpdatedTime::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &_lastUpdatedUniversalTime,
    });
}

} // namespace Korvane::Scripts::SaveData::SaveData
