#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "engine/core/Engine.h"
#include "data/save/values/SaveValueDateTime.h"

namespace Korvane::Scripts::SaveData::SaveData {

// When the real-time timers were last brought up to date. Its default is the moment the
// record was made.
class LastUpdatedTime : public SaveDataBase {
public:
    std::string FileName() const override { return "time.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueDateTime _lastUpdatedUniversalTime{"udt", engine::Engine::Current().clock().UtcNow()};
};

} // namespace Korvane::Scripts::SaveData::SaveData
