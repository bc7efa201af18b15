#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/ui/RichTextColors.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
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
  return std::max(0.f, size);
}

std::optional<HorizontalAlign> ParseAlign(std::string_view v) {
  if (!StripQuotes(v)) return std::nullopt;
  std::string s = Lower(v);
  if (s == "left") return HorizontalAlign::Left;
  if (s == "center") return HorizontalAlign::Center;
  if (s == "right") return HorizontalAlign::Right;
  if (s == "justified") return HorizontalAlign::Justified;
  if (s == "flush") return HorizontalAlign::Flush;
  return std::nullopt;
}

// `sprite name="x"` (the part after "sprite").
std::optional<std::string> ParseSpriteName(std::string_view rest) {
  if (rest.empty() || !std::isspace(static_cast<unsigned char>(rest.front()))) return std::nullopt;
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
  if (Lower(rest.substr(0, 5)) != "name=") return std::nullopt;
  rest.remove_prefix(5);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
  if (!StripQuotes(rest) || rest.empty()) return std::nullopt;
  return std::string(rest);
}

class Parser {
 public:
  Parser(float base) : _base(base) {}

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
    if (std::find(_out.literalTags.begin(), _out.literalTags.end(), tag) == _out.literalTags.end())
      _out.literalTags.push_back(std::move(tag));
  }

  // Length of the tag at `at` when it is a tag we apply, 0 when it is text.
  size_t TryTag(std::string_view text, size_t at) {
    size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return 0;
    std::string_view body = text.substr(at + 1, close - at - 1);
    if (body.empty() || body.find('<') != std::string_view::npos) return 0;
    size_t len = close - at + 1;
    if (body.front() == '/') {
      std::string name = Lower(body.substr(1));
      if (name == "color") {
        Pop(_colors);
        return len;
      }
      if (name == "size") {
        Pop(_sizes);
        return len;
      }
      if (name == "align") {
        Pop(_aligns);
        return len;
      }
      if (name == "shake") {
        if (_shake > 0) Restyle([&] { --_shake; });
        return len;
      }
      if (name == "noparse") return len;
      return 0;
    }
    size_t split = body.find_first_of("= \t");
    std::string name = Lower(body.substr(0, split));
    std::string_view rest = split == std::string_view::npos ? std::string_view{} : body.substr(split);
    bool hasValue = !rest.empty() && rest.front() == '=';
    std::string_view value = hasValue ? rest.substr(1) : std::string_view{};
    if (name == "color" && hasValue) {
      auto c = ParseColor(value);
      if (!c) return 0;
      Restyle([&] { _colors.push_back(*c); });
      return len;
    }
    if (name == "size" && hasValue) {
      auto s = ParseSize(value, _base);
      if (!s) return 0;
      Restyle([&] { _sizes.push_back(*s); });
      return len;
    }
    if (name == "align" && hasValue) {
      auto a = ParseAlign(value);
      if (!a) return 0;
      Restyle([&] { _aligns.push_back(*a); });
      return len;
    }
    if (name == "sprite" && !hasValue) {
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
    if (name == "shake" && rest.empty()) {
      Restyle([&] { ++_shake; });
      return len;
    }
    if (name == "noparse" && rest.empty()) {
      // Everything up to the closing tag (or the end) is text.
      size_t from = close + 1;
      std::string lower = Lower(text.substr(from));
      size_t found = lower.find("</noparse>");
      size_t end = found == std::string::npos ? text.size() : from + found;
      std::string_view literal = text.substr(from, end - from);
      for (size_t k = 0; k < literal.size();) AddChar(utf8::Next(literal, k));
      return (found == std::string::npos ? end : end + 10) - at;
    }
    return 0;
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

  float _base;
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
