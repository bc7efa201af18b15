#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueInteger.h"
#include "data/save/values/SaveValueString.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The player's name and looks.
class Player : public SaveDataBase {
public:
    std::string FileName() const override { return "player.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueString _name{"name", ""};
    SaveValue::SaveValueInteger _type{"type", 2, 0, 0};
};

} // namespace Korvane::Scripts::SaveData::SaveData
