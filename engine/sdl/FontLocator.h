#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

// A font file (and the face inside a collection) found on the system.
struct FontFace {
  std::filesystem::path file;
  int index = 0;
  std::string family;
};

// Finds a font that covers Japanese through fontconfig, preferring "Noto Sans CJK JP".
class FontLocator {
 public:
  static constexpr const char* PreferredFamily = "Noto Sans CJK JP";
  static constexpr const char* DebianPackage = "fonts-noto-cjk";

  // Nothing when no installed font covers Japanese.
  static std::optional<FontFace> FindJapaneseFont();
  // What to tell the player when FindJapaneseFont found nothing.
  static std::string MissingFontMessage();
};

}  // namespace engine::sdl
