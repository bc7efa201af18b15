/*
 * Checks the table of translated terms: looking up a key in the current language, changing the
 * language, telling listeners about it and replacing the table. Terms come from a CSV sheet with a
 * Key column and one column per language, the first of which is current at the start. The fixture
 * writes a default sheet before each test, and the first call to L10n reads it. Handlers and the
 * observable stream report real changes only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentFolder.h"
#include "engine/l10n/Localization.h"

namespace engine::testing {
namespace {

// Covers the awkward cells: an empty English one, and quoted ones that contain a line break, a
// comma and doubled quotes.
const char* const Terms =
    "Key,Japanese,English\r\n"
    "Common/Ok,\xE3\x81\xAF\xE3\x81\x84,OK\r\n"
    "Common/OnlyJapanese,\xE6\x97\xA5\xE6\x9C\xAC,\r\n"
    "Menu/Help,\"\xE9\x81\x8A\xE3\x81\xB3\xE6\x96\xB9\r\n\xE3\x81\xA7\xE3\x81\x99\",\"How to "
    "play,\r\n\"\"quoted\"\"\"\r\n";

class LocalizationTest : public ContentFolderTest {
 protected:
  void SetUp() override {
    ContentFolderTest::SetUp();
    // Has to be in place before a test first calls L10n, which loads the terms at that point.
    Write(std::string(Localization::DefaultTermsAddress), Terms);
  }
};

TEST_F(LocalizationTest, LooksUpTermsOfTheCurrentLanguage) {
  Localization& l10n = L10n();  // reads the default terms file on first use
  EXPECT_EQ(l10n.CurrentLanguage(), "Japanese");
  EXPECT_EQ(l10n.Languages(), (std::vector<std::string>{"Japanese", "English"}));
  ASSERT_NE(l10n.Find("Common/Ok"), nullptr);
  EXPECT_EQ(*l10n.Find("Common/Ok"), "\xE3\x81\xAF\xE3\x81\x84");
  // The CRLF inside the quoted cell comes back as a single line feed.
  EXPECT_EQ(*l10n.Find("Menu/Help"), "\xE9\x81\x8A\xE3\x81\xB3\xE6\x96\xB9\n\xE3\x81\xA7\xE3\x81\x99");

  ASSERT_TRUE(l10n.SetCurrentLanguage("English"));
  EXPECT_EQ(l10n.GetTranslation("Common/Ok"), "OK");
  EXPECT_EQ(l10n.GetTranslation("Menu/Help"), "How to play,\n\"quoted\"");
  // Missing and empty terms give nothing.
  EXPECT_EQ(l10n.Find("Common/OnlyJapanese"), nullptr);
  EXPECT_FALSE(l10n.GetTranslation("Common/Missing").has_value());
  // Keys are matched whole; "Common" is just the front part of existing keys.
  EXPECT_EQ(l10n.Find("Common"), nullptr);
  EXPECT_EQ(l10n.Find(""), nullptr);
}

TEST_F(LocalizationTest, LanguageChangeNotices) {
  Localization& l10n = L10n();
  std::vector<std::string> seen;
  const auto token =
      l10n.AddLanguageChangedHandler([&](const std::string& language) { seen.push_back(language); });

  EXPECT_TRUE(l10n.SetCurrentLanguage("Japanese"));  // already current: no notice
  EXPECT_TRUE(l10n.SetCurrentLanguage("English"));
  EXPECT_FALSE(l10n.SetCurrentLanguage("Chinese"));  // not in the terms
  // Language names are case-sensitive, and a refused name leaves the current language as it was.
  EXPECT_FALSE(l10n.SetCurrentLanguage("english"));
  EXPECT_FALSE(l10n.SetCurrentLanguage(""));
  EXPECT_EQ(l10n.CurrentLanguage(), "English");
  EXPECT_EQ(seen, (std::vector<std::string>{"English"}));

  l10n.RemoveLanguageChangedHandler(token);
  EXPECT_TRUE(l10n.SetCurrentLanguage("Japanese"));
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(LocalizationTest, LanguageChangesAsAStream) {
  Localization& l10n = L10n();
  std::vector<std::string> seen;
  auto subscription = l10n.LanguageChangedAsObservable().Subscribe([&](const std::string& language) {
    // Looks a term up inside the notice, which works only if the switch is finished before
    // subscribers are told.
    seen.push_back(language + ":" + *l10n.Find("Common/Ok"));  // the new language is current already
  });
  l10n.SetCurrentLanguage("English");
  // Repeating the current language sends nothing, and neither does the unknown one after it. The
  // change to Japanese comes after Dispose, so a single entry remains.
  l10n.SetCurrentLanguage("English");
  l10n.SetCurrentLanguage("French");
  subscription.Dispose();
  l10n.SetCurrentLanguage("Japanese");
  EXPECT_EQ(seen, (std::vector<std::string>{"English:OK"}));
}

TEST_F(LocalizationTest, HandlersMayUnsubscribeWhileBeingNotified) {
  Localization& l10n = L10n();
  int first = 0, second = 0;
  // Declared ahead of the handlers because the first one captures them by reference; secondToken
  // gets its value only after that handler is registered.
  uint64_t firstToken = 0, secondToken = 0;
  firstToken = l10n.AddLanguageChangedHandler([&](const std::string&) {
    ++first;
    l10n.RemoveLanguageChangedHandler(firstToken);
    l10n.RemoveLanguageChangedHandler(secondToken);  // removed before its turn: not called
  });
  secondToken = l10n.AddLanguageChangedHandler([&](const std::string&) { ++second; });
  l10n.SetCurrentLanguage("English");
  // A second change shows that the first handler really removed itself: otherwise its count would
  // be 2.
  l10n.SetCurrentLanguage("Japanese");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(LocalizationTest, ReloadKeepsTheLanguageWhenItStillExists) {
  Localization& l10n = L10n();
  l10n.SetCurrentLanguage("English");
  std::vector<std::string> seen;
  l10n.AddLanguageChangedHandler([&](const std::string& language) { seen.push_back(language); });

  // The language columns are swapped compared with the default sheet, so the language must be kept
  // by name and not by column position.
  l10n.LoadTerms(CsvTable::Parse("Key,English,Japanese\nA/B,b,\xE3\x81\xB3\n", "two.csv"));
  EXPECT_EQ(l10n.CurrentLanguage(), "English");
  EXPECT_EQ(*l10n.Find("A/B"), "b");
  EXPECT_EQ(l10n.Find("Common/Ok"), nullptr);  // replaced, not merged
  EXPECT_TRUE(seen.empty());

  // English is gone from this sheet, so the current language falls back to the one that is left,
  // and handlers hear about it like any other change.
  l10n.LoadTerms(CsvTable::Parse("Key,Japanese\nA/B,\xE3\x81\xB3\n", "ja.csv"));
  EXPECT_EQ(l10n.CurrentLanguage(), "Japanese");
  EXPECT_EQ(seen, (std::vector<std::string>{"Japanese"}));
}

TEST_F(LocalizationTest, BadTermTablesAreRefused) {
  Localization l10n;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Id,Japanese,English\nA,a,a\n", "t.csv:1: no \"Key\" column"},
      {"Key\nA\n", "t.csv:1: no language column"},
      {"Key,Japanese\nA,a\n\nB,b\nA,c\n", "t.csv:5: term \"A\" is given twice"},
  };
  for (const auto& [text, expected] : cases) {
    try {
      l10n.LoadTerms(CsvTable::Parse(text, "t.csv"));
      ADD_FAILURE() << text;
    } catch (const AssetError& e) {
      // Searching backwards from position 0 can match only at the start, so this checks the
      // beginning of the message and lets it continue after the expected text.
      EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
    }
  }
  // Rows without a key are spacing in the sheet, not terms.
  l10n.LoadTerms(CsvTable::Parse("Key,Japanese\n,x\nA,a\n", "t.csv"));
  EXPECT_EQ(l10n.termCount(), 1u);
}

TEST_F(LocalizationTest, NoTermsFileMeansNoLanguages) {
  // The root must change before the first L10n call, since the terms are read then.
  Assets().SetRoot(base / "empty");
  Localization& l10n = L10n();
  EXPECT_EQ(l10n.Find("Common/Ok"), nullptr);
  EXPECT_FALSE(l10n.SetCurrentLanguage("English"));
  EXPECT_EQ(l10n.CurrentLanguage(), "");
}

}  // namespace
}  // namespace engine::testing
