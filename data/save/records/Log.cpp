/*
 * Registers the values of the log and moves the backup details in and out as one tuple. The
 * counters' adders in the header all end in Add here.
 */
#include "data/save/records/Log.h"

#include "data/save/records/RecordArithmetic.h"

namespace Korvane::Scripts::SaveData::SaveData {

void Log::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    // A value left out of this list would not reach the base class, so a new field needs an entry
    // here as well as its declaration.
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

// The limit is applied by Set, not here: a counter at its maximum of 9,999,999 stays there when 1
// is added.
void Log::Add(SaveValue::SaveValueInteger& value, int amount) { value.Set(RecordArithmetic::Sum(value.Value(), amount)); }

Log::BackupData Log::GetLastUploadedBackupData() const {
    return {_lastUploadedBackupPassCode.Value(), _lastUploadedBackupCreatedDate.Value(), _lastUploadedBackupExpiry.Value()};
}

void Log::SetLastUploadedBackupData(const BackupData& data) {
    // Both dates have the same type, so swapping them would still compile; the order is created,
    // then expiry, as in the getter.
    _lastUploadedBackupPassCode.Set(std::get<0>(data));
    _lastUploadedBackupCreatedDate.Set(std::get<1>(data));
    _lastUploadedBackupExpiry.Set(std::get<2>(data));
}

void Log::ClearLastUploadedBackupData() {
    SetLastUploadedBackupData({"", engine::DateTime::MinValue(), engine::DateTime::MinValue()});
}

} // namespace Korvane::Scripts::SaveData::SaveData
