#pragma once

#include <string>

#include "engine/core/TimeSpan.h"

namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making {

// The making times as the town writes them: "1:02:03:04" from a whole day, "2:03:04" from a whole
// hour, otherwise "3:04". Fractions of a second are dropped and a negative span reads as zero.
class MakingTimeFormat {
public:
    MakingTimeFormat() = delete;
    static std::string Format(engine::TimeSpan time);
};

} // namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making
