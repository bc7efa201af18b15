#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <unordered_set>

#include "engine/ui/RichTextColors.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// Tag names are ASCII: no locale is asked (std::tolower costs more than the rest of a parse).
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Case-blind equality with a lower-case ASCII word.
bool Is(std::string_view s, std::string_view lowerWord) {
  if (s.size() != lowerWord.size()) return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (AsciiLower(s[i]) != lowerWord[i]) return false;
  return true;
}

bool StripQuotes(std::string_view& v) {
  if (!v.empty() && (v.front() == '"' || v.front() == '\'')) {
    if (v.size() < 2 || v.back() != v.front()) return false;
    v = v.substr(1, v.size() - 2);
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseColor(std::string_view v) {
  if (!StripQuotes(v) || v.empty()) return std::nullopt;
  if (v.front() == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < v.size(); i += 2) {
      int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromRgba32(bytes[0], bytes[1], bytes[2], bytes[3]);
  }
  return RichTextColors::Lookup(v);
}

// "n", "+n" or "-n": an absolute size, or one relative to the base.
std::optional<float> ParseSize(std::string_view v, float base) {
  if (!StripQuotes(v) || v.empty()) return std::nullopt;
  int sign = 0;
  if (v.front() == '+' || v.front() == '-') {
    sign = v.front() == '+' ? 1 : -1;
    v.remove_prefix(1);
  }
  if (v.empty() || !std::isdigit(static_cast<unsigned char>(v.front()))) return std::nullopt;
  float n = 0;
  auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || ptr != v.data() + v.size()) return std::nullopt;
  float size = sign == 0 ? n : base + static_cast<float>(sign) * n;
  return std::max(0.f, size);  // the caller bounds it from above
}

std::optional<HorizontalAlign> ParseAlign(std::string_view v) {
  if (!StripQuotes(v)) return std::nullopt;
  if (Is(v, "left")) return HorizontalAlign::Left;
  if (Is(v, "center")) return HorizontalAlign::Center;
  if (Is(v, "right")) return HorizontalAlign::Right;
  if (Is(v, "justified")) return HorizontalAlign::Justified;
  if (Is(v, "flush")) return HorizontalAlign::Flush;
  return std::nullopt;
}

// `sprite name="x"` (the part after "sprite").
std::optional<std::string> ParseSpriteName(std::string_view rest) {
  if (rest.empty() || !std::isspace(static_cast<unsigned char>(rest.front()))) return std::nullopt;
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
  if (!Is(rest.substr(0, 5), "name=")) return std::nullopt;
  rest.remove_prefix(5);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
  if (!StripQuotes(rest) || rest.empty()) return std::nullopt;
  return std::string(rest);
}

constexpr std::string_view kNoparseClose = "</noparse>";

// Where the first "</noparse>" (in any case) from `from` starts; npos when there is none. Only
// the closing tag's own bytes are compared, so a text of many <noparse> runs parses in one pass.
size_t FindClosingNoparse(std::string_view text, size_t from) {
  for (size_t at = text.find('<', from); at != std::string_view::npos; at = text.find('<', at + 1)) {
    if (text.size() - at < kNoparseClose.size()) return std::string_view::npos;
    bool match = true;
    for (size_t k = 1; k < kNoparseClose.size() && match; ++k)
      match = AsciiLower(text[at + k]) == kNoparseClose[k];
    if (match) return at;
  }
  return std::string_view::npos;
}

class Parser {
 public:
  explicit Parser(float base) { _base = Bound(base); }

  ParsedText Run(std::string_view text, bool richText) {
    size_t i = 0;
    while (i < text.size()) {
      if (richText && text[i] == '<') {
        size_t consumed = TryTag(text, i);
        if (consumed) {
          i += consumed;
          continue;
        }
        NoteLiteral(text, i);
      }
      AddChar(utf8::Next(text, i));
    }
    Flush();
    _out.characterCount = _count;
    return std::move(_out);
  }

 private:
  // A '<' that starts what looks like a tag (a letter or '/' follows) but is shown as text: kept
  // so the label can say so. "1 < 2" is plain text and says nothing.
  void NoteLiteral(std::string_view text, size_t at) {
    if (at + 1 >= text.size()) return;
    auto next = static_cast<unsigned char>(text[at + 1]);
    if (!std::isalpha(next) && next != '/') return;
    size_t close = text.find_first_of("<>", at + 1);
    size_t end = close != std::string_view::npos && text[close] == '>' ? close + 1 : text.size();
    constexpr size_t kMax = 40;  // enough to recognise it in a message
    std::string tag(text.substr(at, std::min(end - at, kMax)));
    if (_literalSeen.insert(tag).second) _out.literalTags.push_back(std::move(tag));
  }

  // Length of the tag at `at` when it is a tag we apply, 0 when it is text.
  size_t TryTag(std::string_view text, size_t at) {
    // Stopping at the next '<' as well keeps a run of '<' without '>' from scanning to the end
    // for each one: a body holding '<' is no tag anyway.
    size_t close = text.find_first_of("<>", at + 1);
    if (close == std::string_view::npos || text[close] != '>') return 0;
    std::string_view body = text.substr(at + 1, close - at - 1);
    if (body.empty()) return 0;
    size_t len = close - at + 1;
    if (body.front() == '/') {
      const std::string_view name = body.substr(1);
      if (Is(name, "color")) {
        Pop(_colors);
        return len;
      }
      if (Is(name, "size")) {
        Pop(_sizes);
        return len;
      }
      if (Is(name, "align")) {
        Pop(_aligns);
        return len;
      }
      if (Is(name, "shake")) {
        if (_shake > 0) Restyle([&] { --_shake; });
        return len;
      }
      if (Is(name, "noparse")) return len;
      return 0;
    }
    size_t split = body.find_first_of("= \t");
    const std::string_view name = body.substr(0, split);
    std::string_view rest = split == std::string_view::npos ? std::string_view{} : body.substr(split);
    bool hasValue = !rest.empty() && rest.front() == '=';
    std::string_view value = hasValue ? rest.substr(1) : std::string_view{};
    if (Is(name, "color") && hasValue) {
      auto c = ParseColor(value);
      if (!c) return 0;
      Restyle([&] { _colors.push_back(*c); });
      return len;
    }
    if (Is(name, "size") && hasValue) {
      auto s = ParseSize(value, _base);
      if (!s) return 0;
      Restyle([&] { _sizes.push_back(Bound(*s)); });
      return len;
    }
    if (Is(name, "align") && hasValue) {
      auto a = ParseAlign(value);
      if (!a) return 0;
      Restyle([&] { _aligns.push_back(*a); });
      return len;
    }
    if (Is(name, "sprite") && !hasValue) {
      auto sprite = ParseSpriteName(rest);
      if (!sprite) return 0;
      Flush();
      TextRun run = Style();
      run.kind = TextRun::Kind::Sprite;
      run.spriteName = *sprite;
      run.firstCharacter = _count++;
      run.characterCount = 1;
      utf8::Append(_out.plainText, 0xFFFC);
      _out.runs.push_back(std::move(run));
      return len;
    }
    if (Is(name, "shake") && rest.empty()) {
      Restyle([&] { ++_shake; });
      return len;
    }
    if (Is(name, "noparse") && rest.empty()) {
      // Everything up to the closing tag (or the end) is text.
      size_t from = close + 1;
      size_t end = FindClosingNoparse(text, from);
      const bool closed = end != std::string_view::npos;
      if (!closed) end = text.size();
      std::string_view literal = text.substr(from, end - from);
      for (size_t k = 0; k < literal.size();) AddChar(utf8::Next(literal, k));
      return (closed ? end + kNoparseClose.size() : end) - at;
    }
    return 0;
  }

  float Bound(float size) {
    if (std::isnan(size)) return 0;
    if (size > MaxFontSize) {
      _out.sizeBounded = true;
      return MaxFontSize;
    }
    return std::max(0.f, size);
  }

  template <class T>
  void Pop(std::vector<T>& stack) {
    if (stack.empty()) return;
    Restyle([&] { stack.pop_back(); });
  }

  template <class F>
  void Restyle(F&& change) {
    Flush();
    change();
  }

  TextRun Style() const {
    TextRun r;
    if (!_colors.empty()) r.color = _colors.back();
    r.fontSize = _sizes.empty() ? _base : _sizes.back();
    if (!_aligns.empty()) r.align = _aligns.back();
    r.shake = _shake > 0;
    return r;
  }

  void AddChar(char32_t cp) {
    if (!_open) {
      _current = Style();
      _current.firstCharacter = _count;
      _open = true;
    }
    utf8::Append(_current.text, cp);
    utf8::Append(_out.plainText, cp);
    ++_current.characterCount;
    ++_count;
  }

  void Flush() {
    if (_open && _current.characterCount > 0) _out.runs.push_back(std::move(_current));
    _current = TextRun{};
    _open = false;
  }

  float _base = 0;
  std::unordered_set<std::string> _literalSeen;
  std::vector<Color> _colors;
  std::vector<float> _sizes;
  std::vector<HorizontalAlign> _aligns;
  int _shake = 0;
  int _count = 0;
  bool _open = false;
  TextRun _current;
  ParsedText _out;
};

}  // namespace

ParsedText ParseRichText(std::string_view text, float baseFontSize, bool richText) {
  return Parser(baseFontSize).Run(text, richText);
}

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') out += "<noparse><</noparse>";
    else out += c;
  }
  return out;
}

}  // namespace engine
