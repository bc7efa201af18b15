#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class ITextMetrics;

enum class TextOverflow {
  Overflow = 0,  // lines past the rect are still shown
  Truncate = 1,  // only the lines that fit are shown
  Ellipsis = 2,  // as Truncate, and the last shown line ends with "…" when text was cut
};

// One piece of a line in one run's style.
struct TextSegment {
  int run = 0;                 // index into ParsedText::runs
  std::size_t byteBegin = 0;   // slice of the run's text
  std::size_t byteEnd = 0;
  int firstCharacter = 0;      // visible-character index of the first character
  int characterCount = 0;
  float x = 0;                 // left edge, in the label's local space
  float width = 0;
  bool ellipsis = false;       // the "…" added by TextOverflow::Ellipsis (no characters of its own)
};

struct TextLine {
  std::vector<TextSegment> segments;
  float top = 0;       // in the label's local space (y up)
  float baseline = 0;
  float height = 0;
  float width = 0;
  float maxFontSize = 0;
  HorizontalAlign align = HorizontalAlign::Left;
  // The line ends its paragraph (a line break or the end of the text follows it).
  bool paragraphEnd = false;
  // Justified lines: the room added after every space, or after every character of a line
  // without spaces (text in wide characters).
  float spaceExtra = 0;
  float characterExtra = 0;
};

// How far the pen moves past a character of a line: its advance plus what justification adds.
inline float PenAdvance(const TextLine& line, char32_t cp, float advance) {
  return advance + line.characterExtra + ((cp == ' ' || cp == '\t') ? line.spaceExtra : 0.f);
}

struct TextLayoutSettings {
  Rect rect;  // the label's local rect
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
};

struct TextLayoutResult {
  std::vector<TextLine> lines;
  float preferredWidth = 0;   // widest line without wrapping
  float preferredHeight = 0;  // all lines at the rect's width
  bool truncated = false;     // lines were dropped by Truncate/Ellipsis
};

// Breaks a parsed text into lines (at spaces, and between wide characters, which need none) and
// places them in the rect. Justified lines stretch to the rect's width except the last line of a
// paragraph; flush lines stretch always.
TextLayoutResult LayoutText(const ParsedText& text, const TextLayoutSettings& settings, const ITextMetrics& metrics);

}  // namespace engine
