#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A UTF-8 CSV file: a header row and data rows of the same width.
// Quoting follows RFC 4180 ("" is a quote inside a quoted cell; quoted cells may span lines).
// A leading BOM is skipped, CRLF and LF both end a record (CRLF inside a quoted cell becomes LF),
// and empty lines between records are skipped.
struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  std::vector<int> lines;  // 1-based source line where each row starts
  std::string address;

  // Index of the first header column with this name.
  std::optional<std::size_t> ColumnIndex(std::string_view name) const;

  // Throws AssetError "<address>:<line>: <what>" on malformed text (bad quoting, invalid UTF-8,
  // a row whose width differs from the header, no header).
  static CsvTable Parse(std::string_view text, std::string_view address);
};

}  // namespace engine
