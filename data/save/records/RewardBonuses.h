#pragma once

#include <string>
#include <vector>

#include "data/master/types/RewardBonusCategory.h"
#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueDateTime.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per reward-offer kind: a granted bonus waiting to be used, never granted, and the last grant.
class RewardBonuses : public SaveDataBase {
public:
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

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<Bonus> _bonuses;
};

} // namespace Korvane::Scripts::SaveData::SaveData
