/*
 * Turns a CSV table into a list of named colours. Columns are found by header name first, then
 * each row is read through them, with one helper parsing and checking the channels; the first bad
 * cell throws, so no partial table is returned.
 */
#include "foundation/ColorScriptableObject.h"

#include <charconv>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSystem.h"

namespace Korvane::Scripts::Utility {

namespace {

float Channel(const engine::CsvTable& table, std::size_t row, std::size_t column) {
    const std::string& cell = table.rows[row][column];
    float value = 0;
    const char* end = cell.data() + cell.size();
    const auto result = std::from_chars(cell.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects a
    // cell such as "0.5x", which parses as 0.5 with one character left.
    if (cell.empty() || result.ec != std::errc() || result.ptr != end) {
        throw engine::AssetError(table.address + ":" + std::to_string(table.lines[row]) + ": " + table.header[column] +
                                 " \"" + cell + "\" is not a number");
    }
    return value;
}

} // namespace

ColorScriptableObject ColorScriptableObject::FromCsv(const engine::CsvTable& table) {
    // Positions are looked up by name, so the file may order its columns freely.
    std::size_t columns[5];
    const char* names[5] = {"Name", "R", "G", "B", "A"};
    for (int i = 0; i < 5; ++i) {
        const auto index = table.ColumnIndex(names[i]);
        if (!index) throw engine::AssetError(table.address + ":1: no column \"" + names[i] + "\"");
        columns[i] = *index;
    }
    ColorScriptableObject out;
    out._colors.reserve(table.rows.size());
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        out._colors.push_back(ColorDefine{table.rows[row][columns[0]],
                                          engine::Color{Channel(table, row, columns[1]), Channel(table, row, columns[2]),
                                                        Channel(table, row, columns[3]), Channel(table, row, columns[4])}});
    }
    return out;
}

ColorScriptableObject ColorScriptableObject::Load(std::string_view address) {
    return FromCsv(engine::Assets().LoadCsv(address));
}

} // namespace Korvane::Scripts::Utility
