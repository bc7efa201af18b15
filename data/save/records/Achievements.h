#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per achievement: cleared.
class Achievements : public SaveDataBase {
public:
    // One achievement of the achievement table.
    class Achievement {
    public:
        explicit Achievement(int id);
        Achievement(const Achievement&) = delete;
        Achievement& operator=(const Achievement&) = delete;

        void RegisterTo(std::vector<ISaveValue*>& saveValues);

        SaveValue::SaveValueBoolean Cleared;
    };

    std::string FileName() const override { return "achievements.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<Achievement> _achievements;
};

} // namespace Korvane::Scripts::SaveData::SaveData
