#pragma once

#include <string>
#include <vector>

#include "data/rules/Energy.h"
#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueInteger.h"
#include "data/save/values/SaveValueTimeSpan.h"
#include "engine/rx/Observable.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The energy that pays for crafting speed-ups. It does not come back with time; "htm" only
// travels with the file.
class PlayerEnergy : public SaveDataBase {
public:
    using Energy = Scenes::Common::Energy;

    std::string FileName() const override { return "energy.dat"; }

    Energy Get() const { return Energy(_energy.Value()); }
    // Stops at 9999 whatever GetMax says; the caller applies the maximum.
    void Add(Energy energy) { _energy.Set((Get() + energy).IntValue()); }
    void Subtract(Energy energy) { _energy.Set((Get() - energy).IntValue()); }
    void Set(Energy energy) { _energy.Set(energy.IntValue()); }
    // (50 + the Energy item bonus) x the Making badge's multiplier, truncated. Throws
    // engine::KeyNotFoundException when the badge table has no Making row.
    static Energy GetMax();
    engine::Observable<Energy> EnergyAsObservable() const;

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueInteger _energy{"eng", 50, 0, 0};
    SaveValue::SaveValueTimeSpan _healingTime{"htm", engine::TimeSpan::Zero()};
};

} // namespace Korvane::Scripts::SaveData::SaveData
