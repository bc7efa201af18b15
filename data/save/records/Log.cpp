#include "data/save/records/Log.h"

namespace Korvane::Scripts::SaveData::SaveData {

void Log::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &_gameplayCount,
        &_customerCount,
        &_totalSalesOverGame,
        &_totalSellCountOverGame,
        &_totalMakingCountOverGame,
        &_totalHireCountOverGame,
        &_questCount,
        &_monsterDefeatCount,
        &_bossDefeatCount,
        &_soldierCost,
        &_bonusCharacterSaleCount,
        &_feverCount,
        &_notificationRequested,
        &_adviserMenuOpened,
        &_challengeModeClicked,
        &_supportRequired,
        &_otherAppsRecommended,
        &_lbad,
        &_iawc,
        &_liad,
        &_rewardedFeverPoint,
        &_iac,
        &_lastUploadedBackupPassCode,
        &_lastUploadedBackupCreatedDate,
        &_lastUploadedBackupExpiry,
        &_saveDataTransferred,
        &_lastSavedDate,
    });
}

} // namespace Korvane::Scripts::SaveData::SaveData
