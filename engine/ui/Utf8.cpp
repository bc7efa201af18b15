/*
 * Converts between UTF-8 bytes and code points. Next and Append do the bit work for one character,
 * and the string-wide functions are loops over them, so decoding, sanitizing, validating and
 * counting agree on what is malformed. The decoding loops end because Next moves the position
 * forward on every path.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

// Needs `pos` below `s.size()`, since the lead byte is read unchecked.
char32_t Next(std::string_view s, std::size_t& pos) {
  constexpr char32_t kBad = 0xFFFD;
  auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int len;
  char32_t cp;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++pos;
    return kBad;
  }
  // A sequence cut off by the end of the text gives up only its lead byte, so the bytes left are
  // decoded again on their own.
  if (pos + static_cast<std::size_t>(len) > s.size()) {
    ++pos;
    return kBad;
  }
  for (int i = 1; i < len; ++i) {
    auto b = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return kBad;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // The minimum catches overlong forms: C0 AF decodes to 0x2F, below 0x80, so it is refused.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kBad;
  }
  pos += static_cast<std::size_t>(len);
  return cp;
}

void Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // U+00E9 becomes C3 A9: the bits above the low six go in the lead byte, the low six in the
    // next.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Encode(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) Append(out, c);
  return out;
}

std::u32string Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) out += Next(s, i);
  return out;
}

std::string Sanitize(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) Append(out, Next(s, i));
  return out;
}

bool IsValid(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    // The start is kept to measure how many bytes Next took; a genuine U+FFFD is encoded in three,
    // EF BF BD.
    std::size_t at = i;
    char32_t cp = Next(s, i);
    // U+FFFD is also a character of its own: malformed input is what took a single byte for it.
    if (cp == 0xFFFD && i - at == 1) return false;
  }
  return true;
}

std::size_t Utf16Length(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size();) n += Utf16Units(Next(s, i));
  return n;
}

std::size_t CodePointCount(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) Next(s, i);
  return n;
}

}  // namespace engine::utf8
