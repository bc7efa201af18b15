#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueInteger.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The interiors on show, and per interior whether it is bought and carries a new mark.
class StoreInteriors : public SaveDataBase {
public:
    std::string FileName() const override { return "interiors.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueInteger _wallpaper{"wlp", 1, 0, 0};
    SaveValue::SaveValueInteger _floor{"flr", 1, 0, 0};
    SaveValue::SaveValueInteger _mat{"mat", 1, 0, 0};
    SaveValue::SaveValueInteger _furniture{"fnt", 1, 0, 0};
    SaveDataRows<SaveValue::SaveValueBoolean> _boughtFlags;
    SaveDataRows<SaveValue::SaveValueBoolean> _newFlags;
};

} // namespace Korvane::Scripts::SaveData::SaveData
