/*
 * Builds a sprite atlas from its text index, line by line. A folder line sets the directory for
 * the sprite lines after it; each sprite line is split into words, its options parsed, its file
 * looked up through the asset system and its size read from the image header. Index errors and
 * lookup failures throw with the address and line, so no partly filled atlas is returned. An
 * unreadable or oversized picture only yields a placeholder, and parsing goes on.
 */
#include "engine/assets/SpriteAtlas.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/ImageInfo.h"

namespace engine {

namespace {

[[noreturn]] void Fail(std::string_view address, int line, std::string_view what) {
  throw AssetError(std::string(address) + ":" + std::to_string(line) + ": " + std::string(what));
}

// Counting '\r' as blank lets indexes with CRLF line ends parse like those with LF.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Comma-separated numbers; exactly `count` of them.
bool ParseFloats(std::string_view s, float* out, int count) {
  for (int k = 0; k < count; ++k) {
    // A comma is required between numbers and nothing may follow the last: for a count of 2,
    // "0.5,0" passes, while "0.5" and "0.5,0,1" fail. `out` may be partly written on failure.
    if (k > 0) {
      if (s.empty() || s.front() != ',') return false;
      s.remove_prefix(1);
    }
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out[k]);
    if (ec != std::errc() || !std::isfinite(out[k])) return false;
    s.remove_prefix(static_cast<std::size_t>(ptr - s.data()));
  }
  return s.empty();
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view text, std::string_view address,
                                                AssetSystem& assets) {
  std::string stem(address);
  if (const auto slash = stem.rfind('/'); slash != std::string::npos) stem.erase(0, slash + 1);
  // Strips only the last extension, and the dot > 0 test keeps a name that starts with its only
  // dot from becoming empty. "Images/Atlases/MainAtlas.spriteatlas" gives "MainAtlas".
  if (const auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0) stem.erase(dot);
  auto atlas = std::make_shared<SpriteAtlas>(stem, std::string(address));

  std::string folder;
  int lineNo = 0;
  std::size_t pos = 0;
  // With <=, text ending in '\n' gives one last empty line, which is skipped. `pos` then becomes
  // size + 1 and the loop ends.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;

    const auto words = Words(line);
    if (words.empty() || words[0].front() == '#') continue;
    if (words[0] == "folder") {
      if (words.size() != 2) Fail(address, lineNo, "\"folder\" takes one folder address");
      // Trailing slashes go because the lookup adds its own.
      folder = std::string(words[1]);
      while (!folder.empty() && folder.back() == '/') folder.pop_back();
      continue;
    }
    if (folder.empty()) Fail(address, lineNo, "a sprite line before any \"folder\" line");

    const std::string name(words[0]);
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border{};
    for (std::size_t k = 1; k < words.size(); ++k) {
      const std::string_view w = words[k];
      float v[4];
      // A known option with bad numbers fails its test too and falls through to the error, so
      // "pivot=0.5" is reported as an unknown option.
      if (w.substr(0, 6) == "pivot=" && ParseFloats(w.substr(6), v, 2)) {
        pivot = {v[0], v[1]};
      } else if (w.substr(0, 7) == "border=" && ParseFloats(w.substr(7), v, 4)) {
        border = {v[0], v[1], v[2], v[3]};
      } else {
        Fail(address, lineNo, "unknown option \"" + std::string(w) + "\"");
      }
    }
    // Needed because emplace leaves an existing entry alone, so a repeated name would otherwise be
    // dropped without notice.
    if (atlas->_sprites.contains(name)) Fail(address, lineNo, "duplicate sprite \"" + name + "\"");

    std::optional<std::filesystem::path> file;
    try {
      // The SVG wins when both files exist; the PNG is looked up only if there is none.
      file = assets.Resolve(folder + "/" + name + ".svg");
      if (!file) file = assets.Resolve(folder + "/" + name + ".png");
    } catch (const AssetError& e) {
      // Rethrows a lookup error with the index's address and line in front, so the message leads
      // to the entry that caused it.
      Fail(address, lineNo, e.what());
    }
    if (!file) Fail(address, lineNo, "no file " + folder + "/" + name + ".svg or .png");
    const auto info = ImageInfo::FromFile(*file);
    if (!info || info->width > MaxImageSize || info->height > MaxImageSize) {
      // One bad picture must not take the atlas down: it is reported here, once, and becomes a
      // placeholder (a sprite without a file, which the drawer shows without reporting again).
      std::fprintf(stderr, "[marquet] sprite \"%s\" in %s: %s %s; shown as a placeholder\n", name.c_str(),
                   std::string(address).c_str(), file->string().c_str(),
                   info ? "is larger than 4096 pixels" : "has no readable size (malformed, cut short or zero-size)");
      // Pivot and border from the index are kept; only the path is empty and the size replaced.
      atlas->_sprites.emplace(name, std::make_shared<const Sprite>(name, std::filesystem::path(), PlaceholderSize,
                                                                   PlaceholderSize, pivot, border));
      continue;
    }
    atlas->_sprites.emplace(
        name, std::make_shared<const Sprite>(name, *file, info->width, info->height, pivot, border));
  }
  return atlas;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  // The map's transparent hash and comparison allow a lookup by string_view without building a
  // std::string.
  const auto it = _sprites.find(name);
  return it == _sprites.end() ? nullptr : it->second;
}

}  // namespace engine
