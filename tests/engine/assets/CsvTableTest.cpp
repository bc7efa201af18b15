/*
 * Checks the CSV parser on text held in memory: quoting, line endings, source line numbers and the
 * errors for malformed input. Messages start with the given address and a line, which lets a
 * reader find the fault in the source file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/CsvTable.h"

namespace engine {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvTable, ReadsQuotedCellsAcrossLinesAndKeepsSourceLines) {
  // The byte order mark must not stick to the first column name, and a CRLF inside a quoted cell
  // becomes a single line feed.
  const std::string text =
      "\xEF\xBB\xBFid,name_ja,name_en\r\n"
      "1,\"\xE5\x89\xA3\",\"Sword, \"\"long\"\"\"\r\n"
      "\r\n"
      "2,\"\xE4\xB8\x80\r\n\xE4\xBA\x8C\",\"two\nlines\"\r\n"
      "3,,\"\"\n"
      "4,last,no newline";
  const CsvTable t = CsvTable::Parse(text, "MasterData/t.asset");
  EXPECT_EQ(t.address, "MasterData/t.asset");
  EXPECT_EQ(t.header, (std::vector<std::string>{"id", "name_ja", "name_en"}));
  EXPECT_EQ(t.rows, (Rows{{"1", "\xE5\x89\xA3", "Sword, \"long\""},
                          {"2", "\xE4\xB8\x80\n\xE4\xBA\x8C", "two\nlines"},
                          {"3", "", ""},
                          {"4", "last", "no newline"}}));
  EXPECT_EQ(t.lines, (std::vector<int>{2, 4, 7, 8}));
  EXPECT_EQ(t.ColumnIndex("name_en"), 2u);
  EXPECT_FALSE(t.ColumnIndex("name_zh").has_value());
}

TEST(CsvTable, HeaderOnlyGivesNoRows) {
  const CsvTable t = CsvTable::Parse("Key,Japanese,English\n", "terms.csv");
  EXPECT_EQ(t.header.size(), 3u);
  EXPECT_TRUE(t.rows.empty());
}

TEST(CsvTable, MalformedTextNamesFileAndLine) {
  struct Case {
    const char* what;
    std::string text;
    std::string expected;  // start of the message
  };
  const std::vector<Case> cases = {
      {"row too long", "a,b\n1,2\n1,2,3\n", "bad.csv:3: row has 3 cells, header has 2"},
      {"row too short", "a,b\r\n1,2\r\n\r\n3\r\n", "bad.csv:4: row has 1 cells"},
      {"short row after a multi-line cell", "a,b\n1,\"x\ny\"\n2\n", "bad.csv:4:"},
      {"unterminated quote", "a,b\n1,2\n3,\"open\n4,5\n", "bad.csv:3: unterminated quoted cell"},
      {"quote inside an unquoted cell", "a,b\n1,x\"y\n", "bad.csv:2: quote inside an unquoted cell"},
      {"text after a closing quote", "a,b\n1,\"x\"y\n",
       "bad.csv:2: unexpected character after a closing quote"},
      {"invalid UTF-8", "a,b\n1,2\n3,\xC3\x28\n", "bad.csv:3: invalid UTF-8"},
      {"truncated UTF-8", "a,b\n1,\xE5\x89", "bad.csv:2: invalid UTF-8"},
      {"overlong UTF-8", "a\n\xC0\xAF\n", "bad.csv:2: invalid UTF-8"},
      {"empty file", "", "bad.csv:1: no header row"},
      {"only a BOM and blank lines", "\xEF\xBB\xBF\n\n", "bad.csv:1: no header row"},
  };
  for (const auto& c : cases) {
    try {
      CsvTable::Parse(c.text, "bad.csv");
      ADD_FAILURE() << c.what << ": no error";
    } catch (const AssetError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace engine
