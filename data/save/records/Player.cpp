/*
 * Registers the name and the looks number, the two values this record stores.
 */
#include "data/save/records/Player.h"

namespace Korvane::Scripts::SaveData::SaveData {

void Player::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &_name,
        &_type,
    });
}

} // namespace Korvane::Scripts::SaveData::SaveData
