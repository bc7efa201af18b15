#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueDateTime.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/TimeSpan.h"

namespace Korvane::Scripts::SaveData::SaveData {

// When the real-time timers were last brought up to date. Its default is the moment the record
// was made, so a reset puts it back there, not to the time of the reset.
class LastUpdatedTime : public SaveDataBase {
public:
    std::string FileName() const override { return "time.dat"; }

    void SetLastUpdatedTime(engine::DateTime time) { _lastUpdatedUniversalTime.Set(time); }
    engine::DateTime GetLastUpdatedTime() const { return _lastUpdatedUniversalTime.Value(); }
    // Not clamped: negative when the clock went back.
    engine::TimeSpan GetElapsedTime(engine::DateTime now) const { return now - _lastUpdatedUniversalTime.Value(); }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueDateTime _lastUpdatedUniversalTime{"udt", engine::Engine::Current().clock().UtcNow()};
};

} // namespace Korvane::Scripts::SaveData::SaveData
