#pragma once
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/sdl/SdlGlyphCache.h"

struct SDL_Renderer;

namespace engine {
struct DrawCommand;
class ITextMetrics;
}  // namespace engine

namespace engine::sdl {

class SdlFontSet;

// Draws labels glyph by glyph from the glyph cache, at the positions of their layout and the pixel
// size they are drawn at: an upright label copies its glyphs on whole pixels, a turned one maps
// each glyph's quad. Run colours and the command's alpha tint the glyphs as they are drawn, so
// neither a fade nor a new text rasterises anything already seen. Everything is cut to the target.
class SdlTextDrawer {
 public:
  SdlTextDrawer(SDL_Renderer* renderer, std::shared_ptr<SdlFontSet> fonts,
                std::size_t budgetBytes = SdlGlyphCache::DefaultBudget);

  // The characters a text command shows (its part, its typewriter count), cut to `target`.
  void Draw(const DrawCommand& cmd, const ITextMetrics& metrics, const Rect& target);
  // One line of white text at `pixelSize`, centred on `centre` and shrunk to fit maxWidth x
  // maxHeight; nothing when it would be shrunk past reading.
  void DrawCaption(std::string_view text, int pixelSize, Vector2 centre, float maxWidth, float maxHeight, float alpha,
                   const ITextMetrics& metrics, const Rect& target);

  void EndFrame() { _glyphs.EndFrame(); }
  const SdlGlyphCache& glyphs() const { return _glyphs; }

 private:
  // A glyph whose top-left lies at `local` (the label's space, y up), `unit` local units per
  // raster pixel, through `toScreen`.
  void DrawGlyph(const SdlGlyphCache::Glyph& g, Vector2 local, float unit, const Affine2D& toScreen, bool upright,
                 Color color, const Rect& target);
  void CopyUpright(const SdlGlyphCache::Glyph& g, Rect dst, Color color, const Rect& target);

  SDL_Renderer* _renderer;
  SdlGlyphCache _glyphs;
};

}  // namespace engine::sdl
