#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Korvane::Scripts::Utility {

// A named colour of the colour table.
struct ColorDefine {
    std::string Name;
    engine::Color Color;
};

} // namespace Korvane::Scripts::Utility
