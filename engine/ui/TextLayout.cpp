/*
 * Turns parsed runs into placed lines and segments. Itemize flattens the runs into one item per
 * character or sprite, BreakLines cuts the items into ranges, and LayoutText groups each range
 * into one segment per run. It then drops lines that do not fit the height, adds an ellipsis if
 * asked, and places the rest from the top down, with y growing upwards. Justify comes after the
 * cutting, because it needs final widths, and before the x positions, because it changes them.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/DefaultTextMetrics.h"
#include "engine/ui/ITextMetrics.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// One code point or sprite. begin and end are byte offsets into its run's text, while character is
// its index among the visible characters of the whole text.
struct Item {
  int run;
  std::size_t begin, end;
  int character;
  float advance;
  float fontSize;
  bool space;
  bool newline;
  bool wide;  // a line may break before and after it
  bool noStart;  // closing punctuation: never the first of a wrapped line
};

// Japanese line-breaking: commas, stops and closing brackets stay on the line they close.
bool IsNoStart(char32_t cp) {
  switch (cp) {
    case U'、': case U'。': case U'，': case U'．': case U'・': case U'：': case U'；': case U'！': case U'？':
    case U'）': case U'」': case U'』': case U'】': case U'〉': case U'》': case U'〕': case U'…': case U'ー':
      return true;
    default:
      return false;
  }
}

std::vector<Item> Itemize(const ParsedText& text, const ITextMetrics& m) {
  std::vector<Item> items;
  for (int r = 0; r < static_cast<int>(text.runs.size()); ++r) {
    const TextRun& run = text.runs[static_cast<size_t>(r)];
    if (run.kind == TextRun::Kind::Sprite) {
      // A sprite is as wide as its font size, has no bytes, and lets a line break on either side.
      items.push_back({r, 0, 0, run.firstCharacter, run.fontSize, run.fontSize, false, false, true, false});
      continue;
    }
    int ch = run.firstCharacter;
    for (std::size_t i = 0; i < run.text.size();) {
      std::size_t b = i;
      // Next moves i past the code point, so b..i are its bytes.
      char32_t cp = utf8::Next(run.text, i);
      bool nl = cp == '\n';
      items.push_back({r, b, i, ch++, nl ? 0.f : m.Advance(cp, run.fontSize), run.fontSize, cp == ' ' || cp == '\t',
                       nl, DefaultTextMetrics::IsWide(cp), IsNoStart(cp)});
    }
  }
  return items;
}

// Index ranges [first, last) of the items of each line.
std::vector<std::pair<size_t, size_t>> BreakLines(const std::vector<Item>& items, float maxWidth) {
  std::vector<std::pair<size_t, size_t>> lines;
  size_t start = 0;
  float width = 0;
  size_t lastBreak = 0;  // a line may end before this index; 0: none yet
  size_t prevBreak = 0;  // the opportunity before it, for when closing punctuation takes it back
  auto breakBefore = [&](size_t at) {
    // Two wide characters in a row report the same index twice, after the first and before the
    // second. Without this return, prevBreak would become a copy of lastBreak and there would be
    // nothing to fall back to.
    if (at == lastBreak) return;
    prevBreak = lastBreak;
    lastBreak = at;
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    if (it.newline) {
      // The line break itself belongs to neither line: "a\nb" gives [0, 1) and [2, 3). Text that
      // ends in one gets an empty last line.
      lines.emplace_back(start, i);
      start = i + 1;
      width = 0;
      lastBreak = prevBreak = 0;
      continue;
    }
    // Takes back the break just offered before closing punctuation. If "日本。" has room for two
    // characters, the break at 2 is withdrawn and the one at 1 is used, so "本。" wraps together.
    if (it.noStart && lastBreak == i) lastBreak = prevBreak;
    if (it.wide && !it.noStart && i > start) breakBefore(i);
    // Spaces may hang over the edge without wrapping. Requiring i > start leaves each line at
    // least one item, even one wider than maxWidth, so the loop always advances.
    if (!it.space && width + it.advance > maxWidth && i > start) {
      // With no opportunity inside this line, the word is cut at the item that overflowed.
      size_t cut = lastBreak > start ? lastBreak : i;
      lines.emplace_back(start, cut);
      start = cut;
      while (start < items.size() && items[start].space) ++start;  // the break eats the spaces
      width = 0;
      lastBreak = prevBreak = 0;
      // Items between the cut and i have already been passed by the loop, so their widths are
      // added up again for the new line.
      for (size_t k = start; k < i; ++k) width += items[k].advance;
      if (start > i) i = start - 1;
    }
    width += it.advance;
    if (it.space || it.wide) breakBefore(i + 1);
  }
  // Added even when there are no items; LayoutText clears that line.
  lines.emplace_back(start, items.size());
  return lines;
}

float LineWidth(const std::vector<Item>& items, size_t first, size_t last) {
  while (last > first && items[last - 1].space) --last;  // trailing spaces take no room
  float w = 0;
  for (size_t i = first; i < last; ++i) w += items[i].advance;
  return w;
}

// Spreads a justified line's slack over its spaces, or over the gaps between its characters when
// it has no spaces. A line cut short by an ellipsis keeps its natural spacing.
void Justify(TextLine& line, const ParsedText& text, float width) {
  // Flush stretches the last line of a paragraph too; Justified leaves it at its natural width.
  const bool stretch = line.align == HorizontalAlign::Flush || (line.align == HorizontalAlign::Justified && !line.paragraphEnd);
  const float slack = width - line.width;
  if (!stretch || slack <= 0.001f || line.segments.empty()) return;
  struct Counts {
    int spaces = 0, characters = 0;
  };
  auto count = [&](const TextSegment& seg) {
    Counts c;
    const TextRun& run = text.runs[static_cast<size_t>(seg.run)];
    if (run.kind == TextRun::Kind::Sprite) {
      c.characters = 1;
      return c;
    }
    for (std::size_t i = seg.byteBegin; i < seg.byteEnd;) {
      const char32_t cp = utf8::Next(run.text, i);
      ++c.characters;
      if (cp == ' ' || cp == '\t') ++c.spaces;
    }
    return c;
  };
  Counts total;
  for (const TextSegment& seg : line.segments) {
    if (seg.ellipsis) return;
    const Counts c = count(seg);
    total.spaces += c.spaces;
    total.characters += c.characters;
  }
  // A slack of 30 over 3 spaces adds 10 to each. Without spaces, 4 characters have 3 gaps, which
  // again get 10 each.
  if (total.spaces > 0) line.spaceExtra = slack / static_cast<float>(total.spaces);
  else if (total.characters > 1) line.characterExtra = slack / static_cast<float>(total.characters - 1);
  else return;
  for (TextSegment& seg : line.segments) {
    const Counts c = count(seg);
    // One of the two extras is still zero here, so the sum serves both cases.
    seg.width += static_cast<float>(c.spaces) * line.spaceExtra + static_cast<float>(c.characters) * line.characterExtra;
  }
  // Nothing follows the last character.
  line.segments.back().width -= line.characterExtra;
  line.width = width;
}

}  // namespace

TextLayoutResult LayoutText(const ParsedText& text, const TextLayoutSettings& s, const ITextMetrics& m) {
  TextLayoutResult out;
  std::vector<Item> items = Itemize(text, m);
  const float inf = std::numeric_limits<float>::infinity();

  // With unlimited width only line breaks in the text end a line, so the preferred width does not
  // depend on wrapping.
  for (auto [a, b] : BreakLines(items, inf)) out.preferredWidth = std::max(out.preferredWidth, LineWidth(items, a, b));

  float maxWidth = s.wrap && s.rect.width > 0 ? s.rect.width : inf;
  auto ranges = BreakLines(items, maxWidth);
  float baseSize = text.runs.empty() ? 0 : text.runs.front().fontSize;

  for (auto [a, b] : ranges) {
    TextLine line;
    float maxSize = 0;
    for (size_t i = a; i < b; ++i) maxSize = std::max(maxSize, items[i].fontSize);
    if (a == b) {
      // An empty line keeps the size of the text around it.
      maxSize = a < items.size() ? items[a].fontSize : (a > 0 ? items[a - 1].fontSize : baseSize);
    }
    line.maxFontSize = maxSize;
    // A line that ends at a newline or at the end of the text closes its paragraph; a wrapped one
    // does not.
    line.paragraphEnd = b >= items.size() || items[b].newline;
    line.height = m.LineHeight(maxSize);
    line.width = LineWidth(items, a, b);
    if (a < items.size()) {
      // The line's first item decides its alignment. For an empty line before a newline, that item
      // is the newline itself.
      const TextRun& first = text.runs[static_cast<size_t>(items[a].run)];
      if (first.align) line.align = *first.align;
      else {
        float hf = HorizontalFactor(s.alignment);
        // The factors are exactly 0, 0.5 and 1, so comparing floats for equality is sound.
        line.align = hf == 0 ? HorizontalAlign::Left : (hf == 1 ? HorizontalAlign::Right : HorizontalAlign::Center);
      }
    } else {
      float hf = HorizontalFactor(s.alignment);
      line.align = hf == 0 ? HorizontalAlign::Left : (hf == 1 ? HorizontalAlign::Right : HorizontalAlign::Center);
    }
    size_t end = b;
    while (end > a && items[end - 1].space) --end;  // trailing spaces are not drawn
    for (size_t i = a; i < end; ++i) {
      const Item& it = items[i];
      if (line.segments.empty() || line.segments.back().run != it.run) {
        TextSegment seg;
        seg.run = it.run;
        seg.byteBegin = it.begin;
        seg.byteEnd = it.end;
        seg.firstCharacter = it.character;
        line.segments.push_back(seg);
      }
      TextSegment& seg = line.segments.back();
      seg.byteEnd = it.end;
      // Character indexes run on without gaps within a run, so the difference gives the count:
      // from 5 to 8 is 4 characters.
      seg.characterCount = it.character - seg.firstCharacter + 1;
      seg.width += it.advance;
    }
    out.lines.push_back(std::move(line));
  }
  if (items.empty()) out.lines.clear();

  float total = 0;
  for (auto& l : out.lines) total += l.height;
  // Taken before any line is dropped, so it reports the height the whole text needs.
  out.preferredHeight = total;

  if (s.overflow != TextOverflow::Overflow && !out.lines.empty()) {
    float used = 0;
    size_t keep = 0;
    for (; keep < out.lines.size(); ++keep) {
      if (used + out.lines[keep].height > s.rect.height + 0.001f) break;
      used += out.lines[keep].height;
    }
    if (keep < out.lines.size()) {
      out.truncated = true;
      out.lines.resize(keep);
      // When not even the first line fits, nothing is shown, not even an ellipsis.
      if (s.overflow == TextOverflow::Ellipsis && keep > 0) {
        TextLine& last = out.lines.back();
        float size = last.maxFontSize;
        float dots = m.Advance(U'\u2026', size);
        // Drop characters from the end until the ellipsis fits.
        while (!last.segments.empty() && last.width + dots > s.rect.width + 0.001f) {
          TextSegment& seg = last.segments.back();
          const TextRun& run = text.runs[static_cast<size_t>(seg.run)];
          if (seg.characterCount <= 1 || run.kind == TextRun::Kind::Sprite) {
            // The segment's whole width goes with it. Trailing spaces were never counted in the
            // line or its segments, so the two stay in step.
            last.width -= seg.width;
            last.segments.pop_back();
            continue;
          }
          // The last character's start: back over its continuation bytes (a scan from the
          // front would make a long cut line quadratic).
          std::size_t lastStart = seg.byteEnd - 1;
          while (lastStart > seg.byteBegin && (static_cast<unsigned char>(run.text[lastStart]) & 0xC0) == 0x80) --lastStart;
          // Next advances its argument, so a copy is used; lastStart is needed as the segment's
          // new end.
          std::size_t q = lastStart;
          char32_t cp = utf8::Next(run.text, q);
          float adv = m.Advance(cp, run.fontSize);
          seg.byteEnd = lastStart;
          --seg.characterCount;
          seg.width -= adv;
          last.width -= adv;
        }
        TextSegment e;
        // The ellipsis takes the run of the text it follows, or run 0 when all of that was
        // dropped, and the index after the last character kept.
        e.run = last.segments.empty() ? 0 : last.segments.back().run;
        e.ellipsis = true;
        e.width = dots;
        e.firstCharacter = last.segments.empty() ? 0 : last.segments.back().firstCharacter + last.segments.back().characterCount;
        last.segments.push_back(e);
        last.width += dots;
      }
    }
  }

  float shown = 0;
  for (auto& l : out.lines) shown += l.height;
  // Leftover height goes above the text by the vertical factor: with 100 high, 60 shown and middle
  // alignment, the text starts 20 below the top. For text taller than the rect the leftover is
  // negative, so middle-aligned text sticks out equally at both ends.
  float top = s.rect.yMax() - (s.rect.height - shown) * VerticalFactor(s.alignment);
  for (auto& l : out.lines) {
    l.top = top;
    // The largest font on the line sets the baseline, which its segments share.
    l.baseline = top - m.Ascent(l.maxFontSize);
    top -= l.height;
    Justify(l, text, s.rect.width);
    float hf = l.align == HorizontalAlign::Center ? 0.5f : (l.align == HorizontalAlign::Right ? 1.f : 0.f);
    // Uses the width after Justify. A stretched line is as wide as the rect and starts at its left
    // edge.
    float x = s.rect.x + (s.rect.width - l.width) * hf;
    for (auto& seg : l.segments) {
      seg.x = x;
      x += seg.width;
    }
  }
  return out;
}

}  // namespace engine
