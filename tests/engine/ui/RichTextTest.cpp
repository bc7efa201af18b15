/*
 * Checks how marked-up text is split into styled runs, and what counts as a character, as plain
 * text or as a tag that is not one. The table tests parse each input and compare a one-line
 * description of its runs, so a style that leaks into the next run or a wrong split shows up as a
 * text difference. Other tests bound font sizes and the memory a parse asks for, and check that
 * escaped input comes back exactly as typed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

std::string Hex(Color c) {
  // Adding a half rounds to the nearest byte. Plain truncation could turn a channel parsed from 80
  // into 7F when the float falls just short.
  auto b = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", b(c.r), b(c.g), b(c.b), b(c.a));
  return buf;
}

// One line per run: T'text' or S'sprite', then the size and whatever tags apply.
std::string Describe(const ParsedText& p) {
  // Indexed by the alignment's enum value, so the names have to stay in the enum's order.
  static const char* kAlign[] = {"left", "center", "right", "justified", "flush"};
  std::string out;
  for (const auto& r : p.runs) {
    if (!out.empty()) out += " | ";
    out += r.kind == TextRun::Kind::Sprite ? "S'" + r.spriteName + "'" : "T'" + r.text + "'";
    out += " s" + std::to_string(static_cast<int>(r.fontSize));
    // Optional styles are printed only when set, so the expected strings also prove that a run has
    // no colour, alignment or shake it should not have.
    if (r.color) out += " #" + Hex(*r.color);
    if (r.align) out += std::string(" ") + kAlign[static_cast<int>(*r.align)];
    if (r.shake) out += " shake";
  }
  return out;
}

struct Case {
  const char* input;
  const char* runs;
  int count;
};

TEST(RichTextTest, ParsesEveryTagAndShowsWhatIsNotOne) {
  // In "{0}<size=-4>/{1}" the placeholders are plain text: 3 + 4 characters make 7, and the second
  // run is 36 - 4 = 32 high. Neighbouring text of equal style joins into one run, so the noparse
  // content "<size=99>" and the "!" after it come out as a single run of 10 characters.
  const Case cases[] = {
      {"Hello", "T'Hello' s36", 5},
      // colour by name and by value, closed or left open
      {"<color=red>R</color>N", "T'R' s36 #FF0000FF | T'N' s36", 2},
      {"<color=#00FF0080>G", "T'G' s36 #00FF0080", 1},
      {"<color=#0000ff>b", "T'b' s36 #0000FFFF", 1},
      {"<COLOR=\"Yellow\">y", "T'y' s36 #FFFF00FF", 1},
      {"<color=red><color=blue>b</color>r", "T'b' s36 #0000FFFF | T'r' s36 #FF0000FF", 2},
      // sizes: absolute, relative either way, closed or not
      {"<size=50>B</size>s", "T'B' s50 | T's' s36", 2},
      {"{0}<size=-4>/{1}", "T'{0}' s36 | T'/{1}' s32", 7},
      {"<size=+10>x", "T'x' s46", 1},
      {"12<size=-8>G</size>", "T'12' s36 | T'G' s28", 3},
      // inline sprites count one character each
      {"<sprite name=\"coin\">x", "S'coin' s36 | T'x' s36", 2},
      {"a<sprite name=gem>", "T'a' s36 | S'gem' s36", 2},
      // alignment and shake
      {"<align=center>c</align>l", "T'c' s36 center | T'l' s36", 2},
      {"<align=right>r", "T'r' s36 right", 1},
      {"<shake>w</shake>!", "T'w' s36 shake | T'!' s36", 2},
      {"<shake>open", "T'open' s36 shake", 4},
      // a closing tag with nothing open does nothing
      {"</color>x</size></shake>", "T'x' s36", 1},
      // unknown, malformed or unclosed tags are text
      {"<b>bold</b>", "T'<b>bold</b>' s36", 11},
      {"<color=#12345>x", "T'<color=#12345>x' s36", 15},
      {"<color=chartreuse>x", "T'<color=chartreuse>x' s36", 19},
      {"<size=abc>x", "T'<size=abc>x' s36", 11},
      {"<size=>x", "T'<size=>x' s36", 8},
      {"<sprite>x", "T'<sprite>x' s36", 9},
      {"<sprite name=\"\">", "T'<sprite name=\"\">' s36", 16},
      {"<align=middle>x", "T'<align=middle>x' s36", 15},
      {"<shake=2>x", "T'<shake=2>x' s36", 10},
      {"a <color=red", "T'a <color=red' s36", 12},
      {"1 < 2 > 0", "T'1 < 2 > 0' s36", 9},
      {"<<color=red>x", "T'<' s36 | T'x' s36 #FF0000FF", 2},
      {"<>", "T'<>' s36", 2},
      // noparse shows its content as typed
      {"<noparse><size=99></noparse>!", "T'<size=99>!' s36", 10},
      {"<noparse><b></NoParse><size=50>x", "T'<b>' s36 | T'x' s50", 4},
      {"<noparse>a</noparsex>b", "T'a</noparsex>b' s36", 13},
      {"<noparse>a</noparse", "T'a</noparse' s36", 10},
      {"<<<color=red>x<<", "T'<<' s36 | T'x<<' s36 #FF0000FF", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    ParsedText p = ParseRichText(c.input, 36);
    EXPECT_EQ(Describe(p), c.runs);
    EXPECT_EQ(p.characterCount, c.count);
  }
}

TEST(RichTextTest, WhatLooksLikeATagButIsNotIsKeptOnce) {
  ParsedText p = ParseRichText("<b>x<b>y</b><size=zz>1 < 2 <b>", 36);
  // The tag "<b>" occurs three times and is listed once, in order of first appearance. A known
  // name with an unusable value is listed too, but the lone "<" before the 2 is not.
  EXPECT_EQ(p.literalTags, (std::vector<std::string>{"<b>", "</b>", "<size=zz>"}));
}

// Every '<' a player types becomes a <noparse> run, and the field parses again on every key: the
// work must grow with the text, not with its square. Memory asked for is the measure here (the
// time is a benchmark's): a lower-cased copy of the rest of the text per run was the fault.
TEST(RichTextTest, ParsingTakesMemoryInProportionToTheText) {
  struct Shape {
    const char* name;
    std::string text;
  };
  const std::string many(4000, '<');
  std::string distinct;
  // No piece has a closing bracket and each has a different number, so neither an early match nor
  // merging equal entries can keep the work small.
  for (int i = 0; i < 1000; ++i) distinct += "<t" + std::to_string(i) + " ";
  const Shape shapes[] = {
      {"escaped", EscapeRichText(many)},
      {"escaped in colour", "<color=red>" + EscapeRichText(many + "abc" + many)},
      {"raw", many},
      {"open noparse runs", [] {
         std::string s;
         // The closing tag is in upper case, so each of the 2000 runs needs a match that ignores
         // case.
         for (int i = 0; i < 2000; ++i) s += "<noparse>x</NOPARSE>";
         return s;
       }()},
      {"distinct non-tags", distinct},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    std::size_t bytes = 0;
    ParsedText p;
    {
      // The counter lives in its own block around the parse, so building the inputs and the checks
      // afterwards are not counted.
      testing::AllocationCounter counter;
      p = ParseRichText(shape.text, 36);
      bytes = counter.bytes();
    }
    EXPECT_GT(p.characterCount, 0);
    // For 4000 brackets the bound is 64 * 4000 + 4096 = 260096 bytes. Copying the remaining text
    // at each bracket would ask for about 8 million, so growth with the square fails clearly.
    EXPECT_LE(bytes, 64 * shape.text.size() + 4096);
  }
  EXPECT_EQ(ParseRichText(EscapeRichText(many), 36).plainText, many);
}

TEST(RichTextTest, SizesAboveTheBoundAreDrawnAtIt) {
  struct SizeCase {
    const char* input;
    float base;
    float size;  // of the last run
    bool bounded;
  };
  // The flag tells whether the bound was applied at any point, even if the last run is back at 36.
  // An oversized base is cut first and relative sizes count from there, giving MaxFontSize - 10.
  // Stopping at 0 from below does not set the flag.
  const SizeCase cases[] = {
      {"<size=100000>ab", 36, MaxFontSize, true},
      {"<size=+99999>ab", 36, MaxFontSize, true},
      {"<size=1e30>ab", 36, MaxFontSize, true},
      {"ab", 1e6f, MaxFontSize, true},
      {"<size=-10>ab", 1e6f, MaxFontSize - 10, true},
      {"<size=5120>ab", 36, 5120, false},
      {"<size=100000></size>ab", 36, 36, true},
      {"<size=-50>ab", 36, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    ParsedText p = ParseRichText(c.input, c.base);
    ASSERT_FALSE(p.runs.empty());
    EXPECT_EQ(p.runs.back().fontSize, c.size);
    EXPECT_EQ(p.sizeBounded, c.bounded);
  }
}

TEST(RichTextTest, CharacterIndicesAndPlainTextSkipTags) {
  ParsedText p = ParseRichText("ab<color=red>cd</color><sprite name=\"x\">e\nf", 20);
  ASSERT_EQ(p.runs.size(), 4u);
  EXPECT_EQ(p.runs[1].firstCharacter, 2);
  EXPECT_EQ(p.runs[1].characterCount, 2);
  EXPECT_EQ(p.runs[2].firstCharacter, 4);
  EXPECT_EQ(p.runs[3].firstCharacter, 5);
  // Two letters, two coloured ones, one sprite, then "e", the line break and "f" make 8; tags take
  // no index.
  EXPECT_EQ(p.characterCount, 8);  // the line break counts
  // The sprite appears in the plain text as one character of three bytes. The literal is split
  // because "e" is a hex digit and would otherwise be read as part of the escape.
  EXPECT_EQ(p.plainText, "abcd\xEF\xBF\xBC" "e\nf");
}

TEST(RichTextTest, WideCharactersAndMalformedUtf8) {
  EXPECT_EQ(ParseRichText("日本😀", 36).characterCount, 3);
  ParsedText bad = ParseRichText("a\xFF" "b\xE3\x81", 36);
  // Each byte that cannot be decoded gives its own replacement character: one for FF and two for
  // the cut-off pair at the end. With "a" and "b" that makes 5.
  EXPECT_EQ(bad.plainText, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(bad.characterCount, 5);
}

TEST(RichTextTest, TagsAreTextWhenRichTextIsOff) {
  ParsedText p = ParseRichText("<color=red>x", 36, false);
  EXPECT_EQ(Describe(p), "T'<color=red>x' s36");
}

TEST(RichTextTest, EscapedTextShowsExactlyAsTyped) {
  const char* typed[] = {"<size=99>big</size>", "</noparse><color=red>x", "<noparse>", "a<b", "<<>>", "plain"};
  for (const char* t : typed) {
    SCOPED_TRACE(t);
    // The colour is left open on purpose: it must reach each run, which shows that escaping hides
    // the typed tags without closing or changing the style around them.
    ParsedText p = ParseRichText(std::string("<color=red>") + EscapeRichText(t), 36);
    EXPECT_EQ(p.plainText, t);
    for (const auto& r : p.runs) {
      EXPECT_EQ(r.fontSize, 36);
      ASSERT_TRUE(r.color);
    }
  }
  // Text without a bracket needs no wrapping and comes back unchanged.
  EXPECT_EQ(EscapeRichText("plain"), "plain");
}

}  // namespace
}  // namespace engine
