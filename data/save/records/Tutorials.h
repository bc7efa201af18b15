#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Which tutorials have played, by tutorial number 1 to 22.
class Tutorials : public SaveDataBase {
public:
    static constexpr int TutorialCount = 22;

    std::string FileName() const override { return "tutorials.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<SaveValue::SaveValueBoolean> _playedFlags;
};

} // namespace Korvane::Scripts::SaveData::SaveData
