/*
 * Starts and ends the sale, using the start time itself as the running flag, so no separate one
 * has to be kept in step.
 */
#include "data/save/records/BackgroundSale.h"

#include "engine/core/Engine.h"

namespace Korvane::Scripts::SaveData::SaveData {

void BackgroundSale::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {&_startedUniversalTime, &_saleTime});
}

void BackgroundSale::Start(engine::TimeSpan saleTime) {
    // A sale started at 10:00 for two hours is unchanged by a call at 11:00 for five.
    if (IsStarted()) return;
    _startedUniversalTime.Set(engine::Engine::Current().clock().UtcNow());
    _saleTime.Set(saleTime);
}

void BackgroundSale::End() {
    _startedUniversalTime.Set(DisabledDateTime);
    _saleTime.Set(engine::TimeSpan::Zero());
}

} // namespace Korvane::Scripts::SaveData::SaveData
