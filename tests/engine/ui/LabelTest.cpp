#include <gtest/gtest.h>

#include "engine/ui/DefaultTextMetrics.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextColors.h"
#include "UiTestSupport.h"

namespace engine::testing {
namespace {

class LabelTest : public EngineFixture {
 protected:
  Label* MakeLabel(Vector2 size, float fontSize = 20) {
    auto* rt = MakeRect(nullptr, "Label", {0, 0}, size);
    auto* l = rt->gameObject()->AddComponent<Label>();
    l->SetFontSize(fontSize);
    return l;
  }
  static std::string LineText(const Label& l, const TextLine& line) {
    std::string s;
    for (auto& seg : line.segments) {
      if (seg.ellipsis) s += "…";
      else s += l.parsedText().runs[static_cast<size_t>(seg.run)].text.substr(seg.byteBegin, seg.byteEnd - seg.byteBegin);
    }
    return s;
  }
};

TEST_F(LabelTest, TypewriterRevealCountsVisibleCharactersOnly) {
  Label* l = MakeLabel({500, 100});
  l->SetText("<color=red>Hi</color> <sprite name=\"star\">!");
  EXPECT_EQ(l->characterCount(), 5);
  EXPECT_EQ(l->visibleCharacterCount(), 5);
  l->SetMaxVisibleCharacters(0);
  EXPECT_EQ(l->visibleCharacterCount(), 0);
  l->SetMaxVisibleCharacters(3);
  EXPECT_EQ(l->visibleCharacterCount(), 3);
  l->SetMaxVisibleCharacters(99);
  EXPECT_EQ(l->visibleCharacterCount(), 5);
  // The reveal does not move the text.
  float before = l->layout().lines.front().segments.back().x;
  l->SetMaxVisibleCharacters(1);
  EXPECT_EQ(l->layout().lines.front().segments.back().x, before);
}

TEST_F(LabelTest, ParseIsCachedUntilTextSizeOrModeChange) {
  Label* l = MakeLabel({500, 100}, 30);
  l->SetText("a<size=+6>b");
  EXPECT_EQ(l->parsedText().runs[1].fontSize, 36);
  l->SetFontSize(40);  // relative sizes follow the base size
  EXPECT_EQ(l->parsedText().runs[1].fontSize, 46);
  l->SetRichText(false);
  EXPECT_EQ(l->parsedText().plainText, "a<size=+6>b");
  l->SetRichText(true);
  l->SetText("plain");
  EXPECT_EQ(l->characterCount(), 5);
}

TEST_F(LabelTest, WrapsAtSpacesAndBetweenWideCharacters) {
  // Default metrics: 10 units per narrow character at size 20, 20 per wide one, lines of 24.
  Label* l = MakeLabel({100, 200});
  l->SetText("aaaa bbbb cccccccccccc");
  const auto& lay = l->layout();
  ASSERT_EQ(lay.lines.size(), 3u);
  EXPECT_EQ(LineText(*l, lay.lines[0]), "aaaa bbbb");
  EXPECT_EQ(LineText(*l, lay.lines[1]), "cccccccccc");  // a word longer than a line is cut
  EXPECT_EQ(LineText(*l, lay.lines[2]), "cc");
  EXPECT_FLOAT_EQ(lay.preferredHeight, 72);
  EXPECT_FLOAT_EQ(lay.preferredWidth, 220);

  l->SetText("あいうえおかき");
  ASSERT_EQ(l->layout().lines.size(), 2u);
  EXPECT_EQ(LineText(*l, l->layout().lines[0]), "あいうえお");
  // A comma or stop never starts a wrapped line: the character before it goes down with it.
  l->SetText("あいうえお、かき");
  ASSERT_EQ(l->layout().lines.size(), 2u);
  EXPECT_EQ(LineText(*l, l->layout().lines[0]), "あいうえ");
  EXPECT_EQ(LineText(*l, l->layout().lines[1]), "お、かき");
  l->SetText("あいうえお。」かき");
  EXPECT_EQ(LineText(*l, l->layout().lines.at(1)), "お。」かき");

  l->SetEnableWordWrapping(false);
  EXPECT_EQ(l->layout().lines.size(), 1u);
  l->SetText("one\ntwo");
  EXPECT_EQ(l->layout().lines.size(), 2u);
}

TEST_F(LabelTest, AlignmentPlacesLinesInTheRect) {
  Label* l = MakeLabel({200, 100});
  l->SetText("abcd");  // 40 wide, 24 tall; the rect is (0, 0)-(200, 100)
  l->SetAlignment(TextAnchor::MiddleCenter);
  EXPECT_FLOAT_EQ(l->layout().lines[0].segments[0].x, 80);
  EXPECT_FLOAT_EQ(l->layout().lines[0].top, 62);
  l->SetAlignment(TextAnchor::LowerRight);
  EXPECT_FLOAT_EQ(l->layout().lines[0].segments[0].x, 160);
  EXPECT_FLOAT_EQ(l->layout().lines[0].top, 24);
  l->SetText("<align=left>abcd");  // the tag wins over the label's alignment
  EXPECT_FLOAT_EQ(l->layout().lines[0].segments[0].x, 0);
}

TEST_F(LabelTest, OverflowModesDropLinesThatDoNotFit) {
  Label* l = MakeLabel({100, 50});
  l->SetText("aaaa bbbb cccc dddd");  // two lines of 24 fit in 50
  EXPECT_EQ(l->layout().lines.size(), 2u);  // wraps as "aaaa bbbb " / "cccc dddd"
  l->SetText("aaaa bbbb cccc dddd eeee");
  EXPECT_EQ(l->layout().lines.size(), 3u);
  EXPECT_FALSE(l->layout().truncated);
  l->SetOverflowMode(TextOverflow::Truncate);
  EXPECT_EQ(l->layout().lines.size(), 2u);
  EXPECT_TRUE(l->layout().truncated);
  l->SetOverflowMode(TextOverflow::Ellipsis);
  ASSERT_EQ(l->layout().lines.size(), 2u);
  EXPECT_EQ(LineText(*l, l->layout().lines[1]), "cccc dddd…");
  EXPECT_LE(l->layout().lines[1].width, 100.f);

  // A long unwrapped last line is cut at whole characters, wide or emoji, however long it is.
  l->SetEnableWordWrapping(false);
  struct Cut {
    std::string line;
    const char* shown;
  };
  const Cut cuts[] = {
      {"あいうえおかきくけこ" + std::string(3000, 'x'), "あいうえ…"},
      {"😀😀😀😀😀😀😀", "😀😀😀😀…"},
      {"ab😀cdefgh" + EscapeRichText(std::string(3000, '<')), "ab😀cdefg…"},
  };
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.shown);
    l->SetText("1\n" + c.line + "\n3");
    ASSERT_EQ(l->layout().lines.size(), 2u);
    EXPECT_EQ(LineText(*l, l->layout().lines[1]), c.shown);
    EXPECT_LE(l->layout().lines[1].width, 100.f);
  }
}

class FixedMetrics : public ITextMetrics {
 public:
  float Advance(char32_t, float size) const override { return size; }
  float LineHeight(float size) const override { return size * 2; }
  float Ascent(float size) const override { return size; }
};

TEST_F(LabelTest, InstalledMetricsReplaceTheDefault) {
  Label* l = MakeLabel({1000, 100});
  l->SetText("abc");
  EXPECT_FLOAT_EQ(l->preferredWidth(), 30);
  engine().SetService<ITextMetrics>(std::make_unique<FixedMetrics>());
  EXPECT_FLOAT_EQ(l->preferredWidth(), 60);
  EXPECT_FLOAT_EQ(l->preferredHeight(), 40);
}

TEST_F(LabelTest, TagColourKeepsTheLabelsAlpha) {
  Label* l = MakeLabel({100, 100});
  l->SetText("<color=#FF000080>x</color>y");
  l->SetColor({0, 1, 0, 0.5f});
  const auto& runs = l->parsedText().runs;
  Color tagged = l->RunColor(runs[0]);
  EXPECT_FLOAT_EQ(tagged.r, 1);
  EXPECT_NEAR(tagged.a, 0.5f * 128 / 255, 1e-4);
  EXPECT_EQ(l->RunColor(runs[1]), (Color{0, 1, 0, 0.5f}));
}

TEST_F(LabelTest, ColourNamesComeFromTheGamesTableAsWell) {
  Label* l = MakeLabel({500, 100});
  l->SetText("<color=NoStockColor>0</color> <color=orange>[x]");
  EXPECT_EQ(l->parsedText().plainText, "<color=NoStockColor>0 [x]") << "an unknown name is text";
  ASSERT_TRUE(l->parsedText().runs.back().color);
  EXPECT_EQ(*l->parsedText().runs.back().color, Color::FromRgba32(255, 128, 0));

  // The colour table arrives later; the label parses again on its next use.
  const Color noStock{0.8f, 0.1f, 0.1f, 1};
  const Color orange{1, 0.5f, 0.25f, 1};
  RichTextColors::Current().Set("NoStockColor", noStock);
  RichTextColors::Current().Set("Orange", orange);  // the game's own value wins over the built-in one
  const auto& runs = l->parsedText().runs;
  EXPECT_EQ(l->parsedText().plainText, "0 [x]");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].color, noStock);
  EXPECT_FALSE(runs[1].color);
  EXPECT_EQ(runs[2].color, orange);
  EXPECT_EQ(l->characterCount(), 5);

  RichTextColors::Current().Remove("orange");
  EXPECT_EQ(l->parsedText().runs.back().color, Color::FromRgba32(255, 128, 0));
}

TEST_F(LabelTest, JustifiedLinesReachBothEdgesExceptAParagraphsLast) {
  // Default metrics: 10 per narrow character, 20 per wide one, at size 20.
  Label* l = MakeLabel({100, 200});
  l->SetText("<align=justified>aa <color=red>bb</color> cc dd ee ff\nlast line");
  const auto& lines = l->layout().lines;
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(LineText(*l, lines[0]), "aa bb cc");
  // 80 wide with two spaces: each space takes 10 more, over every run of the line.
  EXPECT_FLOAT_EQ(lines[0].spaceExtra, 10);
  ASSERT_EQ(lines[0].segments.size(), 3u);
  EXPECT_FLOAT_EQ(lines[0].segments[0].x, 0);
  EXPECT_FLOAT_EQ(lines[0].segments[1].x, 40);
  EXPECT_FLOAT_EQ(lines[0].segments[2].x, 60);
  EXPECT_FLOAT_EQ(lines[0].segments[2].x + lines[0].segments[2].width, 100);
  // Lines that end a paragraph keep their spacing, on the left.
  for (int i : {1, 2}) {
    EXPECT_FLOAT_EQ(lines[static_cast<size_t>(i)].spaceExtra, 0) << i;
    EXPECT_FLOAT_EQ(lines[static_cast<size_t>(i)].segments[0].x, 0) << i;
  }

  l->SetText("<align=flush>aa bb cc dd ee ff\nlast line");
  for (const TextLine& line : l->layout().lines) EXPECT_FLOAT_EQ(line.width, 100);

  // Without spaces the room goes between the characters; the pen lands on the right edge.
  l->SetText("<align=justified>あいうえおかき");
  l->rectTransform()->SetSizeDelta({110, 200});
  const TextLine& wide = l->layout().lines.at(0);
  EXPECT_FLOAT_EQ(wide.characterExtra, 2.5f);
  float pen = wide.segments[0].x;
  for (char32_t cp : std::u32string(U"あいうえ")) pen += PenAdvance(wide, cp, 20);
  EXPECT_FLOAT_EQ(pen + 20, 110);
  EXPECT_FLOAT_EQ(l->layout().lines.at(1).characterExtra, 0);

  // A line cut short by an ellipsis is not stretched.
  l->SetText("<align=flush>aaaa bbbb cccc dddd eeee");
  l->rectTransform()->SetSizeDelta({100, 50});
  l->SetOverflowMode(TextOverflow::Ellipsis);
  EXPECT_FLOAT_EQ(l->layout().lines.at(1).spaceExtra, 0);
  EXPECT_FLOAT_EQ(l->layout().lines.at(0).spaceExtra, 10);
}

}  // namespace
}  // namespace engine::testing
