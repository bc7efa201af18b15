#include "engine/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#if defined(MARQUET_SANITIZED)
// fontconfig leaves a little of its configuration parse unreachable for the life of the process;
// it is not ours to free, and sanitized test runs would otherwise fail on it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace engine::sdl {

namespace {
// The candidate fontconfig picks for a pattern, if it covers Japanese.
std::optional<FontFace> Match(FcConfig* config, FcPattern* pattern) {
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::optional<FontFace> face;
  if (match && result == FcResultMatch) {
    FcChar8* file = nullptr;
    FcLangSet* langs = nullptr;
    int index = 0;
    FcChar8* family = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangDifferentLang) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FcPatternGetString(match, FC_FAMILY, 0, &family);
      face = FontFace{reinterpret_cast<const char*>(file), index,
                      family ? reinterpret_cast<const char*>(family) : std::string()};
    }
  }
  if (match) FcPatternDestroy(match);
  return face;
}
}  // namespace

std::optional<FontFace> FontLocator::FindJapaneseFont() {
  if (!FcInit()) return std::nullopt;
  FcConfig* config = FcConfigGetCurrent();
  std::optional<FontFace> face;
  // First the family the game is designed with, then any font whose language set has Japanese.
  if (FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK JP:style=Regular"))) {
    face = Match(config, p);
    FcPatternDestroy(p);
  }
  if (!face) {
    if (FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja"))) {
      face = Match(config, p);
      FcPatternDestroy(p);
    }
  }
  return face;
}

std::string FontLocator::MissingFontMessage() {
  return std::string("no font with Japanese characters was found (looked for \"") + PreferredFamily +
         "\" through fontconfig). Install the Debian package " + DebianPackage + ": sudo apt-get install " +
         DebianPackage;
}

}  // namespace engine::sdl
