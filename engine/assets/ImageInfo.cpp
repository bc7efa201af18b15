/*
 * Finds an image's pixel size from its leading bytes. FromFile loads at most the first 16 KB and
 * hands them to FromBytes, which picks the PNG reader by signature and otherwise searches for an
 * SVG root tag. The SVG path cuts out that tag, reads its attributes as text and falls back to the
 * viewBox for a missing dimension. Any failure along the way ends in an empty result, not an
 * exception.
 */
#include "engine/assets/ImageInfo.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace engine {

namespace {

// An SVG's root element sits within the first few kilobytes, after any prolog and comments.
constexpr std::size_t SvgHeadBytes = 16 * 1024;

uint32_t ReadBigEndian32(std::string_view b, std::size_t at) {
  return (uint32_t{static_cast<unsigned char>(b[at])} << 24) |
         (uint32_t{static_cast<unsigned char>(b[at + 1])} << 16) |
         (uint32_t{static_cast<unsigned char>(b[at + 2])} << 8) |
         uint32_t{static_cast<unsigned char>(b[at + 3])};
}

std::optional<ImageInfo> FromPng(std::string_view b) {
  // Signature, then the IHDR chunk: length 13, type, width, height.
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
  // Width starts at byte 16: 8 bytes of signature, 4 of chunk length and 4 of chunk type come
  // before it.
  const uint32_t w = ReadBigEndian32(b, 16);
  const uint32_t h = ReadBigEndian32(b, 20);
  // The upper bound keeps both values within a 32-bit int, so the casts below cannot turn
  // negative.
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
  return ImageInfo{static_cast<int>(w), static_cast<int>(h)};
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of attribute `name` inside a start tag, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  std::size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    // Requiring whitespace before the name keeps a search for "width" from matching the end of
    // "stroke-width".
    const bool boundary = pos > 0 && IsSpace(tag[pos - 1]);
    std::size_t i = pos + name.size();
    // Moves past this match before any `continue`, or the search would find the same place
    // forever.
    pos = i;
    if (!boundary) continue;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const char quote = tag[i];
    const std::size_t end = tag.find(quote, i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(i + 1, end - i - 1);
  }
  return std::nullopt;
}

// Consumes the number from the caller's view, along with leading spaces and commas, so repeated
// calls walk through a list. On failure the number itself is not consumed.
std::optional<double> ParseNumber(std::string_view& s) {
  while (!s.empty() && (IsSpace(s.front()) || s.front() == ',')) s.remove_prefix(1);
  double v = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
  s.remove_prefix(static_cast<std::size_t>(ptr - s.data()));
  return v;
}

// A length in user units: a number, optionally followed by "px". Percentages and other units
// need a viewport we do not have, so they count as absent.
std::optional<double> ParseLength(std::string_view s) {
  auto v = ParseNumber(s);
  if (!v) return std::nullopt;
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  // What is left after the number decides: "120px" leaves "px" and gives 120, while "50%" leaves
  // "%" and gives nothing.
  if (!s.empty() && s != "px") return std::nullopt;
  return v;
}

int ToPixels(double v) { return static_cast<int>(std::lround(v)); }

std::optional<ImageInfo> FromSvg(std::string_view b) {
  std::size_t pos = 0;
  for (;;) {
    pos = b.find("<svg", pos);
    if (pos == std::string_view::npos) return std::nullopt;
    const std::size_t after = pos + 4;
    // The character after "<svg" must end the tag name, so a longer name that merely starts with
    // it is passed over.
    if (after < b.size() && (IsSpace(b[after]) || b[after] == '>' || b[after] == '/')) break;
    pos = after;
  }
  const std::size_t end = b.find('>', pos);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = b.substr(pos, end - pos);

  std::optional<double> w, h;
  if (auto a = Attribute(tag, "width")) w = ParseLength(*a);
  if (auto a = Attribute(tag, "height")) h = ParseLength(*a);
  if (!w || !h) {
    if (auto box = Attribute(tag, "viewBox")) {
      std::string_view s = *box;
      // The four calls run left to right, each taking the next number from `s`. With viewBox "0 0
      // 200 100" and only width 50 given, the height becomes 50 * 100 / 200 = 25.
      const auto x = ParseNumber(s), y = ParseNumber(s), bw = ParseNumber(s), bh = ParseNumber(s);
      if (x && y && bw && bh) {
        // A single given dimension keeps the viewBox's aspect ratio.
        if (w && !h && *bw > 0)
          h = *w * *bh / *bw;
        else if (h && !w && *bh > 0)
          w = *h * *bw / *bh;
        else if (!w && !h) {
          w = bw;
          h = bh;
        }
      }
    }
  }
  if (!w || !h) return std::nullopt;
  const int pw = ToPixels(*w), ph = ToPixels(*h);
  // Checked after rounding, so a length of 0.4 becomes 0 and is refused.
  if (pw <= 0 || ph <= 0) return std::nullopt;
  return ImageInfo{pw, ph};
}

}  // namespace

std::optional<ImageInfo> ImageInfo::FromBytes(std::string_view bytes) {
  if (bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n") return FromPng(bytes);
  return FromSvg(bytes);
}

std::optional<ImageInfo> ImageInfo::FromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string head(SvgHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than the buffer is normal: gcount gives the bytes really read, and the zero
  // padding is cut off.
  head.resize(static_cast<std::size_t>(in.gcount()));
  return FromBytes(head);
}

}  // namespace engine
