/*
 * Reads the maximum from the save data on each call, so a maximum of 100 grants 150.
 */
#include "services/reward/RewardEnergy.h"

#include "data/save/records/PlayerEnergy.h"

namespace Korvane::Marquet::Reward {

Scripts::Scenes::Common::Energy RewardEnergy::Calculate() {
    return Scripts::SaveData::SaveData::PlayerEnergy::GetMax() + Scripts::Scenes::Common::Energy(50);
}

} // namespace Korvane::Marquet::Reward
