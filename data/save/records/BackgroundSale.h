#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueDateTime.h"
#include "data/save/values/SaveValueTimeSpan.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The sale that runs while the player is away: when it started and how long it takes to sell out
// the tables.
class BackgroundSale : public SaveDataBase {
public:
    // The start time of a sale that is not running.
    static constexpr engine::DateTime DisabledDateTime = engine::DateTime::MinValue();

    std::string FileName() const override { return "bgsale.dat"; }

    // Starts a sale now, unless one runs already: that one keeps its start and length.
    void Start(engine::TimeSpan saleTime);
    bool IsStarted() const { return _startedUniversalTime.Value() != DisabledDateTime; }
    void End();
    // Not clamped: negative when the clock went back. Ask IsStarted first.
    engine::TimeSpan GetElapsedTime(engine::DateTime now) const { return now - _startedUniversalTime.Value(); }
    engine::TimeSpan GetSaleTime() const { return _saleTime.Value(); }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueDateTime _startedUniversalTime{"stt", DisabledDateTime};
    SaveValue::SaveValueTimeSpan _saleTime{"slt", engine::TimeSpan::Zero()};
};

} // namespace Korvane::Scripts::SaveData::SaveData
