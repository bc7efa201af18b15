/*
 * Holds counters, flags, dates and a pass code as save values, each under a short key of its own,
 * and wraps them in typed accessors. Setters overwrite, while adders read the present value, sum
 * and write back through the shared Add, so both meet the limits given at the field's declaration.
 * Registration hands the base class pointers to these members. No accessor here returns an
 * observable, so callers read a value again to see a change.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/rules/Money.h"
#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueDateTime.h"
#include "data/save/values/SaveValueInteger.h"
#include "data/save/values/SaveValueString.h"
#include "engine/core/DateTime.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Career statistics over every playthrough, one-time flags, the last uploaded transfer backup
// and the time of the last save. "lbad", "iawc", "liad" and "iac" only travel with the file.
// Counters' setters and adders keep to 0 and the counter's maximum.
class Log : public SaveDataBase {
public:
    // (pass code, created, expires) of the last uploaded transfer backup.
    using BackupData = std::tuple<std::string, engine::DateTime, engine::DateTime>;

    std::string FileName() const override { return "log.dat"; }

    // Games started: 0 before the first game, one more for each new game and New Game+.
    int GetGameplayCount() const { return _gameplayCount.Value(); }
    void SetGameplayCount(int count) { _gameplayCount.Set(count); }
    // Takes no amount: a call counts exactly one game, so it belongs once in each start.
    void AddGameplayCount() { Add(_gameplayCount, 1); }

    int GetCustomerCount() const { return _customerCount.Value(); }
    void SetCustomerCount(int count) { _customerCount.Set(count); }
    // A negative count lowers the total, but not below 0: 5 and -8 give 0.
    void AddCustomerCount(int count) { Add(_customerCount, count); }
    // Sums of finished playthroughs.
    int GetTotalSalesOverGame() const { return _totalSalesOverGame.Value(); }
    void SetTotalSalesOverGame(int count) { _totalSalesOverGame.Set(count); }
    // Near the top the total stops: 999,999,000 plus 5,000 is kept as 999,999,999.
    void AddTotalSalesOverGame(int count) { Add(_totalSalesOverGame, count); }
    int GetTotalSellCountOverGame() const { return _totalSellCountOverGame.Value(); }
    void SetTotalSellCountOverGame(int count) { _totalSellCountOverGame.Set(count); }
    void AddTotalSellCountOverGame(int count) { Add(_totalSellCountOverGame, count); }
    int GetTotalMakingCountOverGame() const { return _totalMakingCountOverGame.Value(); }
    void SetTotalMakingCountOverGame(int count) { _totalMakingCountOverGame.Set(count); }
    void AddTotalMakingCountOverGame(int count) { Add(_totalMakingCountOverGame, count); }
    int GetTotalHireCountOverGame() const { return _totalHireCountOverGame.Value(); }
    void SetTotalHireCountOverGame(int count) { _totalHireCountOverGame.Set(count); }
    void AddTotalHireCountOverGame(int count) { Add(_totalHireCountOverGame, count); }
    // Quests started.
    int GetQuestCount() const { return _questCount.Value(); }
    void SetQuestCount(int count) { _questCount.Set(count); }
    void AddQuestCount(int count) { Add(_questCount, count); }
    int GetMonsterDefeatCount() const { return _monsterDefeatCount.Value(); }
    void SetMonsterDefeatCount(int count) { _monsterDefeatCount.Set(count); }
    void AddMonsterDefeatCount(int count) { Add(_monsterDefeatCount, count); }
    int GetBossDefeatCount() const { return _bossDefeatCount.Value(); }
    void SetBossDefeatCount(int count) { _bossDefeatCount.Set(count); }
    void AddBossDefeatCount(int count) { Add(_bossDefeatCount, count); }
    // Money spent on hiring parties.
    Scenes::Common::Money GetSoldierCost() const { return Scenes::Common::Money(_soldierCost.Value()); }
    // Takes a plain int although the getter returns Money, so a caller holding Money has to
    // convert it first.
    void SetSoldierCost(int cost) { _soldierCost.Set(cost); }
    // Spending beyond a total of 9,999,999 is no longer counted.
    void AddSoldierCost(int cost) { Add(_soldierCost, cost); }
    // Units sold to bonus customers.
    int GetBonusCharacterSaleCount() const { return _bonusCharacterSaleCount.Value(); }
    void SetBonusCharacterSaleCount(int count) { _bonusCharacterSaleCount.Set(count); }
    void AddBonusCharacterSaleCount(int count) { Add(_bonusCharacterSaleCount, count); }
    // Fevers started.
    int GetFeverCount() const { return _feverCount.Value(); }
    void SetFeverCount(int count) { _feverCount.Set(count); }
    void AddFeverCount(int count) { Add(_feverCount, count); }

    bool GetNotificationRequested() const { return _notificationRequested.Value(); }
    // Can also be set back to false; nothing here makes the flag one-way.
    void SetNotificationRequested(bool value) { _notificationRequested.Set(value); }
    bool GetAdviserMenuOpened() const { return _adviserMenuOpened.Value(); }
    void SetAdviserMenuOpened(bool value) { _adviserMenuOpened.Set(value); }
    bool GetChallengeModeClicked() const { return _challengeModeClicked.Value(); }
    void SetChallengeModeClicked(bool value) { _challengeModeClicked.Set(value); }
    bool GetSupportRequired() const { return _supportRequired.Value(); }
    void SetSupportRequired(bool value) { _supportRequired.Set(value); }
    bool GetOtherAppsRecommended() const { return _otherAppsRecommended.Value(); }
    void SetOtherAppsRecommended(bool value) { _otherAppsRecommended.Set(value); }
    // This device's uploaded save was taken over on another device.
    bool GetSaveDataTransferred() const { return _saveDataTransferred.Value(); }
    // Independent of the backup details: clearing those leaves this flag as it is.
    void SetSaveDataTransferred(bool value) { _saveDataTransferred.Set(value); }

    // Fever points of a reward that did not fit under the gauge's cap; set, not added.
    void SetRewardedFeverPoint(int point) { _rewardedFeverPoint.Set(point); }
    // Reading leaves the points in place, so whoever pays them out has to set 0 or they can be
    // paid twice.
    int GetRewardedFeverPoint() const { return _rewardedFeverPoint.Value(); }

    // "" and minimum dates when no backup was uploaded.
    BackupData GetLastUploadedBackupData() const;
    // Overwrites all three parts; to change only the expiry, read the tuple first and pass the
    // other two back.
    void SetLastUploadedBackupData(const BackupData& data);
    // Puts the three parts back to their defaults, so the getter then returns the same as on a
    // fresh record.
    void ClearLastUploadedBackupData();

    // The time comes from the caller; this setter reads no clock.
    void SetLastSavedDate(engine::DateTime date) { _lastSavedDate.Set(date); }
    engine::DateTime GetLastSavedDate() const { return _lastSavedDate.Value(); }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    // Static and given the field by reference, so one body serves all the counters; the limits
    // travel with the field.
    static void Add(SaveValue::SaveValueInteger& value, int amount);

    // The arguments are key, starting value, maximum and minimum. Keys have to differ from each
    // other, since they tell the values of this record apart.
    SaveValue::SaveValueInteger _gameplayCount{"gpc", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _customerCount{"cc", 0, 9'999'999, 0};
    // The largest maximum here. It leaves room in 32 bits: twice 999,999,999 is 1,999,999,998,
    // below 2,147,483,647.
    SaveValue::SaveValueInteger _totalSalesOverGame{"tsog", 0, 999'999'999, 0};
    SaveValue::SaveValueInteger _totalSellCountOverGame{"tsco", 0, 99'999'999, 0};
    SaveValue::SaveValueInteger _totalMakingCountOverGame{"tmco", 0, 99'999'999, 0};
    SaveValue::SaveValueInteger _totalHireCountOverGame{"thco", 0, 99'999'999, 0};
    SaveValue::SaveValueInteger _questCount{"qct", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _monsterDefeatCount{"mdc", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _bossDefeatCount{"bdc", 0, 9'999'999, 0};
    // Kept as a plain integer and wrapped in Money only on reading.
    SaveValue::SaveValueInteger _soldierCost{"sc", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _bonusCharacterSaleCount{"bcsc", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _feverCount{"fvc", 0, 9'999'999, 0};
    // The flags start false, which reads as not yet happened.
    SaveValue::SaveValueBoolean _notificationRequested{"nrq", false};
    SaveValue::SaveValueBoolean _adviserMenuOpened{"amo", false};
    SaveValue::SaveValueBoolean _challengeModeClicked{"cmc", false};
    SaveValue::SaveValueBoolean _supportRequired{"srq", false};
    SaveValue::SaveValueBoolean _otherAppsRecommended{"oar", false};
    // Has no accessor in this class, so registration is its only use and must stay for the value
    // to be kept.
    SaveValue::SaveValueDateTime _lbad{"lbad", engine::DateTime::MinValue()};
    SaveValue::SaveValueInteger _iawc{"iawc", 0, 9'999'999, 0};
    SaveValue::SaveValueDateTime _liad{"liad", engine::DateTime::MinValue()};
    // Holds one remainder, not a running total: setting 30 after 20 leaves 30.
    SaveValue::SaveValueInteger _rewardedFeverPoint{"rfp", 0, 9'999'999, 0};
    SaveValue::SaveValueInteger _iac{"iac", 0, 9'999'999, 0};
    // The pass code and the two dates belong together. Writing them through
    // SetLastUploadedBackupData keeps a code from being paired with another backup's dates.
    SaveValue::SaveValueString _lastUploadedBackupPassCode{"lubp", ""};
    SaveValue::SaveValueDateTime _lastUploadedBackupCreatedDate{"lubcd", engine::DateTime::MinValue()};
    SaveValue::SaveValueDateTime _lastUploadedBackupExpiry{"lube", engine::DateTime::MinValue()};
    SaveValue::SaveValueBoolean _saveDataTransferred{"sdt", false};
    // The minimum date until the first SetLastSavedDate, so a time span measured from it would be
    // enormous.
    SaveValue::SaveValueDateTime _lastSavedDate{"lsd", engine::DateTime::MinValue()};
};

} // namespace Korvane::Scripts::SaveData::SaveData
