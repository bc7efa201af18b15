#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueTimeSpan.h"
#include "data/save/values/SaveValueInteger.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The energy that pays for crafting speed-ups.
class PlayerEnergy : public SaveDataBase {
public:
    std::string FileName() const override { return "energy.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueInteger _energy{"eng", 50, 0, 0};
    SaveValue::SaveValueTimeSpan _healingTime{"htm", engine::TimeSpan::Zero()};
};

} // namespace Korvane::Scripts::SaveData::SaveData
