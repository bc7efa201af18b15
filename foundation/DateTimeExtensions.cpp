/*
 * Measures how far a date lies from the 1970 epoch, either directly or after shifting it by the
 * clock's UTC offset.
 */
#include "foundation/DateTimeExtensions.h"

#include "engine/core/Engine.h"

namespace Korvane::Scripts::Utility {

engine::TimeSpan DateTimeExtensions::Since1970Utc(engine::DateTime date) { return date - engine::DateTime::UnixEpoch(); }

engine::TimeSpan DateTimeExtensions::Since1970Local(engine::DateTime date) {
    const engine::IClock& clock = engine::Engine::Current().clock();
    const engine::TimeSpan offset = clock.LocalNow() - clock.UtcNow();
    // On a clock nine hours ahead of UTC, the epoch itself gives nine hours.
    return (date + offset) - engine::DateTime::UnixEpoch();
}

} // namespace Korvane::Scripts::Utility
