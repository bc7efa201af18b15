#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "engine/core/DateTime.h"
#include "data/save/values/SaveValueDateTime.h"
#include "data/save/values/SaveValueTimeSpan.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The sale that runs while the player is away.
class BackgroundSale : public SaveDataBase {
public:
    // The start time of a sale that is not running.
    static constexpr engine::DateTime DisabledDateTime = engine::DateTime::MinValue();

    std::string FileName() const override { return "bgsale.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueDateTime _startedUniversalTime{"stt", DisabledDateTime};
    SaveValue::SaveValueTimeSpan _saleTime{"slt", engine::TimeSpan::Zero()};
};

} // namespace Korvane::Scripts::SaveData::SaveData
