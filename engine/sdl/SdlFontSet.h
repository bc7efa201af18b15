#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/sdl/FontLocator.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// One font face opened at the pixel sizes asked for. The file is mapped once (only the parts the
// drawn glyphs need are ever read; the Japanese face is about 20 MB) and every size opens from it.
// Kerning is off and hinting light, so text measured at one size scales to any other and drawn
// text matches its layout. A large face costs megabytes per open size, so only the MaxOpenSizes
// used last stay open (a scaling label asks for a new size every frame).
class SdlFontSet {
 public:
  // Throws SdlError when the file cannot be read or opened.
  explicit SdlFontSet(FontFace face);
  ~SdlFontSet();
  SdlFontSet(const SdlFontSet&) = delete;
  SdlFontSet& operator=(const SdlFontSet&) = delete;

  const FontFace& face() const { return _face; }
  static constexpr std::size_t MaxOpenSizes = 8;

  // The font at a pixel size (clamped to 1..1024); null if it cannot be opened. Good until At is
  // next called for another size (which may close it).
  TTF_Font* At(int pixelSize);
  std::size_t openSizes() const { return _fonts.size(); }

 private:
  struct Open {
    TTF_Font* font = nullptr;
    uint64_t lastUsed = 0;
  };
  FontFace _face;
  const char* _data = nullptr;
  std::size_t _size = 0;
  bool _mapped = false;
  std::vector<char> _copy;  // where the file could not be mapped
  std::map<int, Open> _fonts;
  uint64_t _uses = 0;
};

}  // namespace engine::sdl
