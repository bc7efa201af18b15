/*
 * Reads typed cells from one sheet row by column name. Int, Float and Localized all go through
 * Text, which checks the column and the cell, and each failure ends in Fail, which throws with the
 * file, line and column.
 */
#include "data/master/MasterDataRow.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Korvane::Scripts::MasterData {

MasterDataRow::Columns::Columns(const std::vector<std::string>& header) {
    // The first column of a name wins, as a lookup by name would find it.
    for (std::size_t i = 0; i < header.size(); ++i) _index.emplace(header[i], i);
}

const std::size_t* MasterDataRow::Columns::Find(std::string_view column) const {
    auto it = _index.find(column);
    return it == _index.end() ? nullptr : &it->second;
}

const std::string& MasterDataRow::Text(std::string_view column) const {
    const std::size_t* index = _columns.Find(column);
    if (!index) Fail(column, "the sheet has no such column");
    // A row can be shorter than the header, so a known column may still have no cell.
    if (*index >= _cells.size()) Fail(column, "the row has no cell in this column");
    return _cells[*index];
}

int32_t MasterDataRow::Int(std::string_view column) const {
    const std::string& cell = Text(column);
    std::string_view text = Trimmed(cell);
    // std::from_chars does not accept a leading plus, so "+5" is read as "5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used: "12x" stops at the x and fails, as do an empty cell and a
    // number too large for 32 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Fail(column, "\"" + cell + "\" is not a decimal integer");
    }
    return value;
}

float MasterDataRow::Float(std::string_view column) const {
    const std::string& cell = Text(column);
    std::string_view text = Trimmed(cell);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also accepts "inf" and "nan", which the last test rejects.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        Fail(column, "\"" + cell + "\" is not a decimal number");
    }
    return value;
}

System::LocalizedString MasterDataRow::Localized(std::string_view name) const {
    const std::string base(name);
    // The name "title" reads title_ja and then title_en, and a missing column for either throws.
    return System::LocalizedString({Text(base + "_ja"), Text(base + "_en")});
}

void MasterDataRow::Fail(std::string_view column, const std::string& what) const {
    throw MasterDataError(std::string(_address) + ": line " + std::to_string(_line) + ", column \"" +
                          std::string(column) + "\": " + what);
}

// Returns a view into the caller's text, so that text must outlive the result.
std::string_view MasterDataRow::Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace Korvane::Scripts::MasterData
