/*
 * Picks the wanted columns out of a parsed CSV table into maps keyed by column name, and turns a
 * header and rows of cells back into CSV text.
 */
#include "story/script/CsvText.h"

#include "engine/assets/AssetError.h"

namespace Korvane::Vellicor::CsvText {

namespace {

// Inside quotes a quote mark is written twice, so a"b becomes "a""b"; a cell with nothing to quote
// comes back unchanged.
std::string Quote(const std::string& cell) {
    if (cell.find_first_of(",\"\n\r") == std::string::npos) return cell;
    std::string out = "\"";
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

} // namespace

std::vector<std::pair<int, Row>> Rows(const engine::CsvTable& table, const std::vector<std::string>& columns) {
    std::vector<std::size_t> index;
    for (const std::string& column : columns) {
        auto at = table.ColumnIndex(column);
        // Columns are looked up before any row is read, so a missing one throws even for a table
        // without rows.
        if (!at) throw engine::AssetError(table.address + ":1: no column \"" + column + "\"");
        index.push_back(*at);
    }
    std::vector<std::pair<int, Row>> out;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        Row row;
        for (std::size_t c = 0; c < columns.size(); ++c) row[columns[c]] = table.rows[r][index[c]];
        // A quoted cell may hold line breaks, so the line comes from the table and is not counted
        // from r.
        out.emplace_back(table.lines[r], std::move(row));
    }
    return out;
}

std::string Write(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows) {
    std::string out;
    const auto record = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "," : "") + Quote(cells[i]);
        out += '\n';
    };
    record(header);
    for (const auto& row : rows) record(row);
    return out;
}

} // namespace Korvane::Vellicor::CsvText
