#pragma once

#include <string>
#include <vector>

#include "data/master/types/RewardBonusCategory.h"
#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueDateTime.h"
#include "engine/core/DateTime.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per reward-offer kind: a granted bonus waiting to be used, never granted, and the last grant.
// A kind outside the enumeration throws engine::KeyNotFoundException.
class RewardBonuses : public SaveDataBase {
public:
    using RewardBonusCategory = MasterData::Types::RewardBonusCategory;

    // One kind, keyed by its number.
    class Bonus {
    public:
        explicit Bonus(int category);
        Bonus(const Bonus&) = delete;
        Bonus& operator=(const Bonus&) = delete;

        void RegisterTo(std::vector<ISaveValue*>& saveValues);

        SaveValue::SaveValueBoolean IsEnabled;
        SaveValue::SaveValueBoolean IsNew;
        SaveValue::SaveValueDateTime LastEnabledTime;
    };

    std::string FileName() const override { return "reward.dat"; }

    void SetEnabled(RewardBonusCategory category, bool enabled) { Row(category).IsEnabled.Set(enabled); }
    bool IsEnabled(RewardBonusCategory category) const { return Row(category).IsEnabled.Value(); }
    void SetNew(RewardBonusCategory category, bool isNew) { Row(category).IsNew.Set(isNew); }
    bool IsNew(RewardBonusCategory category) const { return Row(category).IsNew.Value(); }
    void SetLastEnabledTime(RewardBonusCategory category, engine::DateTime time) { Row(category).LastEnabledTime.Set(time); }
    engine::DateTime GetLastEnabledTime(RewardBonusCategory category) const { return Row(category).LastEnabledTime.Value(); }
    // The latest grant of any kind; the minimum date when none was ever granted.
    engine::DateTime GetAnyLastEnabledTime() const;

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    Bonus& Row(RewardBonusCategory category) const { return _bonuses.Get(static_cast<int>(category)); }

    SaveDataRows<Bonus> _bonuses;
};

} // namespace Korvane::Scripts::SaveData::SaveData
