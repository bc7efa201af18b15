#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/CsvTable.h"
#include "foundation/ColorDefine.h"

namespace Korvane::Scripts::Utility {

// The colour table: rows of Name, R, G, B, A with channels from 0 to 1.
class ColorScriptableObject {
public:
    // Throws engine::AssetError (naming the file and line) for a missing column or a channel
    // that is not a number.
    static ColorScriptableObject FromCsv(const engine::CsvTable& table);
    static ColorScriptableObject Load(std::string_view address);

    const std::vector<ColorDefine>& Colors() const { return _colors; }

private:
    std::vector<ColorDefine> _colors;
};

} // namespace Korvane::Scripts::Utility
