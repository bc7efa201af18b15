#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace Korvane::Scripts::Utility {

// Time since the 1970 epoch, in universal or in local time.
class DateTimeExtensions {
public:
    DateTimeExtensions() = delete;

    // From 1970-01-01 00:00:00 UTC to the (UTC) date.
    static engine::TimeSpan Since1970Utc(engine::DateTime date);
    // From 1970-01-01 00:00:00 local time to the date in local time, with the run clock's
    // current offset from UTC.
    static engine::TimeSpan Since1970Local(engine::DateTime date);
};

} // namespace Korvane::Scripts::Utility
