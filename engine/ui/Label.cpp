/*
 * Keeps a text with its settings and derives from them, on demand, a parse, a layout and a picture
 * for each sprite run. Setters only mark these results stale; the const getters rebuild them,
 * hence the mutable members. layout and InlineSprite call parsedText before testing their own
 * cache, because a new parse makes both stale. The visible character count takes no part in this,
 * so a typewriter reveal costs no new layout.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ITextMetrics.h"
#include "engine/ui/InlineSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextColors.h"
#include "engine/ui/UiDiagnostics.h"

namespace engine {

// The cached results are left out, so the copy parses and lays out for itself on first use.
Label::Label(const Label& other)
    : Graphic(other),
      _text(other._text),
      _fontSize(other._fontSize),
      _alignment(other._alignment),
      _wrap(other._wrap),
      _overflow(other._overflow),
      _richText(other._richText),
      _maxVisible(other._maxVisible) {}

void Label::Invalidate() {
  _parsedValid = false;
  _layoutValid = false;
}

void Label::SetText(std::string_view text) {
  if (text == _text) return;
  _text = std::string(text);
  Invalidate();
}

void Label::SetFontSize(float size) {
  if (size == _fontSize) return;
  _fontSize = size;
  // The size is an input of the parser, so the parse goes stale along with the layout; alignment,
  // wrapping and overflow touch the layout alone.
  Invalidate();
}

void Label::SetAlignment(TextAnchor a) {
  _alignment = a;
  _layoutValid = false;
}

void Label::SetEnableWordWrapping(bool on) {
  _wrap = on;
  _layoutValid = false;
}

void Label::SetOverflowMode(TextOverflow mode) {
  _overflow = mode;
  _layoutValid = false;
}

void Label::SetRichText(bool on) {
  if (on == _richText) return;
  _richText = on;
  Invalidate();
}

int Label::visibleCharacterCount() const { return std::min(characterCount(), _maxVisible); }

// Returns a reference to the cache, which a later call may overwrite in place: do not hold on to
// runs across a change of text, size or colours.
const ParsedText& Label::parsedText() const {
  // A colour name may have gained a meaning since the last parse.
  uint64_t colors = _richText ? RichTextColors::CurrentVersion() : 0;
  if (!_parsedValid || colors != _colorsVersion) {
    _parsed = ParseRichText(_text, _fontSize, _richText);
    _parsedValid = true;
    _colorsVersion = colors;
    _layoutValid = false;
    // Sprite slots are indexed by run, so they mean nothing for a new list of runs.
    _spritesValid = false;
    if (_parsed.sizeBounded) {
      const GameObject* go = gameObject();
      const std::string name = go ? go->name() : std::string();
      UiDiagnostics::WarnOnce("rich-text size " + name,
                              "label \"" + name + "\": a font size above " + std::to_string(static_cast<int>(MaxFontSize)) +
                                  " was asked for; it is drawn at " + std::to_string(static_cast<int>(MaxFontSize)));
    }
    for (const std::string& tag : _parsed.literalTags) {
      const GameObject* go = gameObject();
      UiDiagnostics::WarnOnce("rich-text tag " + tag,
                              "label \"" + (go ? go->name() : std::string()) + "\": \"" + tag +
                                  "\" is not a rich-text tag (unknown, malformed or missing its '>'); it is shown as text");
    }
  }
  return _parsed;
}

const TextLayoutResult& Label::layout() const { return layout(ITextMetrics::Current()); }

const TextLayoutResult& Label::layout(const ITextMetrics& metrics) const {
  const ParsedText& parsed = parsedText();
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  // The rect is compared by value because the label is not told of a resize. One result is kept,
  // so alternating between two metrics lays the text out again each time.
  if (!_layoutValid || !(r == _layoutRect) || _layoutMetrics != &metrics) {
    TextLayoutSettings s;
    s.rect = r;
    s.alignment = _alignment;
    s.wrap = _wrap;
    s.overflow = _overflow;
    _layout = LayoutText(parsed, s, metrics);
    _layoutRect = r;
    _layoutMetrics = &metrics;
    _layoutValid = true;
  }
  return _layout;
}

Color Label::RunColor(const TextRun& run) const {
  Color base = color();
  if (!run.color) return base;
  Color c = *run.color;
  // Alphas multiply: a tag colour at 0.5 in a label at 0.5 is drawn at 0.25. The label's red,
  // green and blue do not affect such a run.
  c.a *= base.a;
  return c;
}

const Sprite* Label::InlineSprite(int run) const {
  const ParsedText& parsed = parsedText();
  if (run < 0 || run >= static_cast<int>(parsed.runs.size())) return nullptr;
  const uint64_t version = InlineSprites::CurrentVersion();
  // A new version repeats the lookups, so a placeholder gives way once its sprite can be found.
  if (!_spritesValid || version != _spritesVersion) {
    _sprites.assign(parsed.runs.size(), nullptr);
    for (std::size_t i = 0; i < parsed.runs.size(); ++i) {
      const TextRun& r = parsed.runs[i];
      // Text runs keep their null slot, so that slot and run indices match.
      if (r.kind != TextRun::Kind::Sprite) continue;
      _sprites[i] = InlineSprites::Lookup(r.spriteName);
      if (_sprites[i]) continue;
      const GameObject* go = gameObject();
      UiDiagnostics::WarnOnce("inline sprite " + r.spriteName,
                              "label \"" + (go ? go->name() : std::string()) + "\": no sprite named \"" + r.spriteName +
                                  "\" for its <sprite> tag; a placeholder is drawn");
      // The placeholder fills the slot, which spares a failed lookup on every call. The slots own
      // the sprites, so the pointer returned below lasts only until they are next assigned.
      _sprites[i] = std::make_shared<Sprite>(r.spriteName, std::filesystem::path(), 0, 0);
    }
    _spritesValid = true;
    _spritesVersion = version;
  }
  return _sprites[static_cast<std::size_t>(run)].get();
}

bool Label::shakes() const {
  for (const TextRun& r : parsedText().runs)
    if (r.shake) return true;
  return false;
}

}  // namespace engine
