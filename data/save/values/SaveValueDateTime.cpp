#include "data/save/values/SaveValueDateTime.h"

#include "engine/core/CsMath.h"

namespace Korvane::Scripts::SaveData::SaveValue {

void SaveValueDateTime::Add(engine::TimeSpan span) {
    const int64_t ticks = Value().Ticks();
    // Both ends of the sum are checked before adding, so nothing overflows.
    int64_t sum;
    if (span.Ticks() > engine::DateTime::MaxTicks - ticks) {
        sum = engine::DateTime::MaxTicks;
    } else if (span.Ticks() < -ticks) {
        sum = 0;
    } else {
        sum = ticks + span.Ticks();
    }
    Set(engine::DateTime::FromTicks(sum));
}

} // namespace Korvane::Scripts::SaveData::SaveValue
