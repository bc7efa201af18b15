#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/CsvTable.h"

namespace Korvane::Vellicor::CsvText {

using Row = std::map<std::string, std::string, std::less<>>;

// Each row of the table as (source line, column → cell) over the wanted columns; a missing column
// throws engine::AssetError naming the table.
std::vector<std::pair<int, Row>> Rows(const engine::CsvTable& table, const std::vector<std::string>& columns);
// A header and the rows, quoted where a cell needs it, one "\n" after each record.
std::string Write(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows);

} // namespace Korvane::Vellicor::CsvText
