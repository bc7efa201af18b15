#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "engine/core/DateTime.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueDateTime.h"
#include "data/save/values/SaveValueInteger.h"
#include "data/save/values/SaveValueString.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Career statistics, one-time flags and the time of the last save. "lbad", "iawc", "liad" and
// "iac" only travel with the file.
class Log : public SaveDataBase {
public:
    void SetLastSavedDate(engine::DateTime date) { _lastSavedDate.Set(date); }
    engine::DateTime GetLastSavedDate() const { return _lastSavedDate.Value(); }

    std::string FileName() const override { return "log.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueInteger _gameplayCount{"gpc", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _customerCount{"cc", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _totalSalesOverGame{"tsog", 0, 999'999'999, 0};
    SaveValue::SaveValueInteger _totalSellCountOverGame{"tsco", 0, 99'999'999, 0};
    SaveValue::SaveValueInteger _totalMakingCountOverGame{"tmco", 0, 99'999'999, 0};
    SaveValue::SaveValueInteger _totalHireCountOverGame{"thco", 0, 99'999'999, 0};
    SaveValue::SaveValueInteger _questCount{"qct", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _monsterDefeatCount{"mdc", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _bossDefeatCount{"bdc", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _soldierCost{"sc", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _bonusCharacterSaleCount{"bcsc", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _feverCount{"fvc", 0, 9'999'999, 0};
    SaveValue::SaveValueBoolean _notificationRequested{"nrq", false};
    SaveValue::SaveValueBoolean _adviserMenuOpened{"amo", false};
    SaveValue::SaveValueBoolean _challengeModeClicked{"cmc", false};
    SaveValue::SaveValueBoolean _supportRequired{"srq", false};
    SaveValue::SaveValueBoolean _otherAppsRecommended{"oar", false};
    SaveValue::SaveValueDateTime _lbad{"lbad", engine::DateTime::MinValue()};
    SaveValue::SaveValueInteger _iawc{"iawc", 0, 9'999'999, 0};
    SaveValue::SaveValueDateTime _liad{"liad", engine::DateTime::MinValue()};
    SaveValue::SaveValueInteger _rewardedFeverPoint{"rfp", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _iac{"iac", 0, 9'999'999, 0};
    SaveValue::SaveValueString _lastUploadedBackupPassCode{"lubp", ""};
    SaveValue::SaveValueDateTime _lastUploadedBackupCreatedDate{"lubcd", engine::DateTime::MinValue()};
    SaveValue::SaveValueDateTime _lastUploadedBackupExpiry{"lube", engine::DateTime::MinValue()};
    SaveValue::SaveValueBoolean _saveDataTransferred{"sdt", false};
    SaveValue::SaveValueDateTime _lastSavedDate{"lsd", engine::DateTime::MinValue()};
};

} // namespace Korvane::Scripts::SaveData::SaveData
