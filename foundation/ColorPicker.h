#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Korvane::Scripts::Utility {

// Named colours from the colour table, read once per run.
class ColorPicker {
public:
    ColorPicker() = delete;

    static constexpr std::string_view ScriptableObjectAssetPath = "MasterData/color_defines.asset";

    // The colour of that name (a later row of the same name wins); opaque white for a name the
    // table lacks.
    static engine::Color Pick(std::string_view colorName);
};

} // namespace Korvane::Scripts::Utility
