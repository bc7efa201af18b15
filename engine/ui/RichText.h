#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class HorizontalAlign { Left = 0, Center = 1, Right = 2, Justified = 3, Flush = 4 };

// One stretch of a label's text in one style, or one inline sprite.
struct TextRun {
  enum class Kind { Text, Sprite };
  Kind kind = Kind::Text;
  std::string text;        // UTF-8, may hold '\n'; empty for a sprite
  std::string spriteName;  // for a sprite
  std::optional<Color> color;  // from a <color> tag; the label's colour otherwise
  float fontSize = 0;
  std::optional<HorizontalAlign> align;  // from an <align> tag; the label's alignment otherwise
  bool shake = false;
  int firstCharacter = 0;  // index among the visible characters
  int characterCount = 0;  // code points of the text; 1 for a sprite
};

// The largest font size drawn: four times the design frame's height. A larger size (a label's or
// a <size> tag's) is drawn at this one.
constexpr float MaxFontSize = 4 * 1280.f;

struct ParsedText {
  std::vector<TextRun> runs;
  // Characters the typewriter reveals: every code point of the text (spaces and line breaks
  // too), one per inline sprite; tags count nothing.
  int characterCount = 0;
  // The text without its tags (a sprite reads as U+FFFC).
  std::string plainText;
  // What looked like tags but is shown as text (unknown, malformed or missing its '>'), each once.
  std::vector<std::string> literalTags;
  // Some size asked for was above MaxFontSize (and drawn at it).
  bool sizeBounded = false;
};

// Tags: <color=name> (see RichTextColors), <color=#RRGGBB>, <color=#RRGGBBAA>, </color>; <size=n>, <size=+n>,
// <size=-n> (relative to the base size; sizes lie in 0..MaxFontSize), </size>; <sprite name="x">; <align=left|center|right|
// justified|flush>, </align>; <shake>, </shake>; <noparse>…</noparse>. Names are case-blind and
// values may be quoted. A tag that is unknown, malformed or never closed with '>' is shown as
// text. Style tags need no closing tag (the style holds to the end); a closing tag with nothing
// open does nothing. Malformed UTF-8 reads as U+FFFD.
ParsedText ParseRichText(std::string_view text, float baseFontSize, bool richText = true);

// Text the player typed, made safe to put inside rich text: it shows exactly as typed.
std::string EscapeRichText(std::string_view text);

}  // namespace engine
