/*
 * Measures text for layout from a single font size: values are taken at ReferenceSize, stored per
 * unit of font size and multiplied on request, so widths grow in exact proportion to the size.
 */
#include "engine/sdl/SdlTextMetrics.h"

#include <SDL2/SDL_ttf.h>

#include "engine/sdl/SdlFontSet.h"

namespace engine::sdl {

SdlTextMetrics::SdlTextMetrics(std::shared_ptr<SdlFontSet> fonts) : _fonts(std::move(fonts)) {
  if (TTF_Font* f = _fonts->At(ReferenceSize)) {
    _lineSkip = static_cast<float>(TTF_FontLineSkip(f)) / ReferenceSize;
    _ascent = static_cast<float>(TTF_FontAscent(f)) / ReferenceSize;
  }
}

float SdlTextMetrics::Advance(char32_t cp, float fontSize) const {
  if (cp < 0x20) return 0;  // line breaks and tabs take no width of their own
  auto it = _advances.find(cp);
  if (it == _advances.end()) {
    // Used when the font or glyph is unavailable, and cached like a measured value: at size 20
    // such a character is 10 wide.
    float advance = 0.5f;
    int minx, maxx, miny, maxy, adv = 0;
    TTF_Font* f = _fonts->At(ReferenceSize);
    if (f && TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) == 0)
      advance = static_cast<float>(adv) / ReferenceSize;
    it = _advances.emplace(cp, advance).first;
  }
  return it->second * fontSize;
}

}  // namespace engine::sdl
