/*
 * Turns CSV text into a header, data rows of the same width and the source line of each row. Parse
 * checks the whole text as UTF-8 first, then makes a single pass in which the byte index and the
 * line counter advance together, so that a thrown error can name its line. The first record
 * becomes the header and every later one must match its width. Rows and their line numbers are
 * appended together, so one index fits both.
 */
#include "engine/assets/CsvTable.h"

#include "engine/assets/AssetError.h"

namespace engine {

namespace {

[[noreturn]] void Fail(std::string_view address, int line, std::string_view what) {
  throw AssetError(std::string(address) + ":" + std::to_string(line) + ": " + std::string(what));
}

// Returns the line of the first byte that is not well-formed UTF-8, or 0.
int FindInvalidUtf8(std::string_view text) {
  int line = 1;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') ++line;
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t extra = 0;
    unsigned int cp = 0;
    unsigned int min = 0;
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
      min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
      min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
      min = 0x10000;
    } else {
      return line;
    }
    // i + extra is the index of the sequence's last byte, so a character cut off by the end of the
    // text fails before the loop reads past it.
    if (i + extra >= n) return line;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return line;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past U+10FFFF. The bytes C0 80 decode to 0,
    // below the two-byte minimum of 0x80, so they fail here.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return line;
    i += extra + 1;
  }
  return 0;
}

}  // namespace

std::optional<std::size_t> CsvTable::ColumnIndex(std::string_view name) const {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i] == name) return i;
  }
  return std::nullopt;
}

CsvTable CsvTable::Parse(std::string_view text, std::string_view address) {
  CsvTable table;
  table.address = std::string(address);

  // Left in place, the BOM would become part of the first header name and ColumnIndex would not
  // find that column.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (const int bad = FindInvalidUtf8(text); bad != 0) Fail(address, bad, "invalid UTF-8");

  const std::size_t n = text.size();
  std::size_t i = 0;
  int line = 1;
  bool haveHeader = false;

  while (i < n) {
    // Skip empty lines between records.
    if (text[i] == '\n') {
      ++i;
      ++line;
      continue;
    }
    if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') {
      i += 2;
      ++line;
      continue;
    }

    const int recordLine = line;
    std::vector<std::string> record;
    bool endOfRecord = false;
    while (!endOfRecord) {
      std::string cell;
      if (i < n && text[i] == '"') {
        ++i;
        bool closed = false;
        while (i < n) {
          const char c = text[i];
          if (c == '"') {
            if (i + 1 < n && text[i + 1] == '"') {
              cell.push_back('"');
              i += 2;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
            cell.push_back('\n');
            i += 2;
            ++line;
            continue;
          }
          if (c == '\n') ++line;
          cell.push_back(c);
          ++i;
        }
        if (!closed) Fail(address, recordLine, "unterminated quoted cell");
        const bool atEnd = i >= n || text[i] == ',' || text[i] == '\n' ||
                           (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n');
        if (!atEnd) Fail(address, line, "unexpected character after a closing quote");
      } else {
        while (i < n) {
          const char c = text[i];
          if (c == ',' || c == '\n' || (c == '\r' && i + 1 < n && text[i + 1] == '\n')) break;
          if (c == '"') Fail(address, line, "quote inside an unquoted cell");
          cell.push_back(c);
          ++i;
        }
      }
      record.push_back(std::move(cell));

      if (i >= n) {
        endOfRecord = true;
      } else if (text[i] == ',') {
        // The loop runs once more after a comma even at the end of the text, so "a," gives two
        // cells, the second empty.
        ++i;
      } else {
        // A '\r' seen here is the start of a CRLF pair, since both cell branches stop at one only
        // when '\n' follows.
        i += text[i] == '\r' ? 2 : 1;
        ++line;
        endOfRecord = true;
      }
    }

    if (!haveHeader) {
      table.header = std::move(record);
      haveHeader = true;
      continue;
    }
    if (record.size() != table.header.size()) {
      Fail(address, recordLine,
           "row has " + std::to_string(record.size()) + " cells, header has " +
               std::to_string(table.header.size()));
    }
    table.rows.push_back(std::move(record));
    table.lines.push_back(recordLine);
  }

  if (!haveHeader) Fail(address, 1, "no header row");
  return table;
}

}  // namespace engine
