#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueInteger.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Sales made but not picked up yet.
class SalesHolder : public SaveDataBase {
public:
    std::string FileName() const override { return "sales.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueInteger _collectableMoney{"cmn", 0, 0, 0};
    SaveValue::SaveValueInteger _collectablePopularity{"cpp", 0, 0, 0};
    SaveValue::SaveValueInteger _collectableEnergy{"cen", 0, 0, 0};
};

} // namespace Korvane::Scripts::SaveData::SaveData
