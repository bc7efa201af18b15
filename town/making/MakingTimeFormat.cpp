/*
 * Formats a duration with its largest non-zero unit unpadded and the rest in two digits, but with
 * minutes as the least: 3725 seconds give 1:02:05, and 5 seconds give 0:05.
 */
#include "town/making/MakingTimeFormat.h"

#include <cstdio>

namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making {

std::string MakingTimeFormat::Format(engine::TimeSpan time) {
    // A job that is already past its end shows 0:00, not negative parts.
    if (time < engine::TimeSpan::Zero()) time = engine::TimeSpan::Zero();
    char text[48];
    if (time.Days() > 0) {
        std::snprintf(text, sizeof text, "%d:%02d:%02d:%02d", time.Days(), time.Hours(), time.Minutes(), time.Seconds());
    } else if (time.Hours() > 0) {
        std::snprintf(text, sizeof text, "%d:%02d:%02d", time.Hours(), time.Minutes(), time.Seconds());
    } else {
        std::snprintf(text, sizeof text, "%d:%02d", time.Minutes(), time.Seconds());
    }
    return text;
}

} // namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making
