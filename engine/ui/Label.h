#pragma once
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class ITextMetrics;
class Sprite;

// A text graphic with rich-text tags (see ParseRichText) and a typewriter reveal: only the first
// maxVisibleCharacters characters are drawn, the layout stays that of the whole text so nothing
// jumps while it types. The parse is kept until the text, the size, the rich-text switch or the
// named colours (RichTextColors) change; the layout until the rect or a layout setting changes
// too. What looks like a tag but is not one is shown as text and reported once.
class Label : public Graphic {
 public:
  Label() = default;
  Label(const Label& other);

  const std::string& text() const { return _text; }
  void SetText(std::string_view text);
  float fontSize() const { return _fontSize; }
  void SetFontSize(float size);
  TextAnchor alignment() const { return _alignment; }
  void SetAlignment(TextAnchor a);
  bool enableWordWrapping() const { return _wrap; }
  void SetEnableWordWrapping(bool on);
  TextOverflow overflowMode() const { return _overflow; }
  void SetOverflowMode(TextOverflow mode);
  bool richText() const { return _richText; }
  void SetRichText(bool on);

  int maxVisibleCharacters() const { return _maxVisible; }
  void SetMaxVisibleCharacters(int n) { _maxVisible = n < 0 ? 0 : n; }
  // Characters of the text the typewriter can reveal (tags excluded, sprites count one).
  int characterCount() const { return parsedText().characterCount; }
  // Characters drawn now: characterCount capped by maxVisibleCharacters.
  int visibleCharacterCount() const;

  const ParsedText& parsedText() const;
  const TextLayoutResult& layout() const;
  const TextLayoutResult& layout(const ITextMetrics& metrics) const;
  float preferredWidth() const { return layout().preferredWidth; }
  float preferredHeight() const { return layout().preferredHeight; }

  // The colour a run is drawn in: its tag's colour (with the label's alpha applied) or the label's.
  Color RunColor(const TextRun& run) const;
  // The picture of a <sprite> run (by index into parsedText().runs), from InlineSprites; a
  // placeholder without a file, named after the tag, when there is none. Null for a text run.
  const Sprite* InlineSprite(int run) const;
  // Some run is in <shake>.
  bool shakes() const;

 private:
  void Invalidate();

  std::string _text;
  float _fontSize = 36;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _wrap = true;
  TextOverflow _overflow = TextOverflow::Overflow;
  bool _richText = true;
  int _maxVisible = INT_MAX;

  mutable bool _parsedValid = false;
  mutable uint64_t _colorsVersion = 0;
  mutable ParsedText _parsed;
  mutable bool _layoutValid = false;
  mutable Rect _layoutRect;
  mutable const ITextMetrics* _layoutMetrics = nullptr;
  mutable TextLayoutResult _layout;
  mutable bool _spritesValid = false;
  mutable uint64_t _spritesVersion = 0;
  mutable std::vector<std::shared_ptr<const Sprite>> _sprites;  // by run
};

}  // namespace engine
