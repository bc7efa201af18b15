#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/SdlClip.h"
#include "engine/sdl/SdlSpriteCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_Rect;

namespace engine {
struct DrawList;
struct DrawCommand;
class ITextMetrics;
}  // namespace engine

namespace engine::sdl {

class SdlFontSet;
class SdlTextDrawer;

// Draws a DrawList with an SDL_Renderer into its current viewport: quads through
// SDL_RenderGeometry (a plain blit when a quad is upright and unscaled in its texture), repeating
// textures split at their edges, masks as clip rectangles, labels glyph by glyph (SdlTextDrawer).
// Every rectangle and polygon is cut to the screen and the clip before SDL sees it, so what SDL
// allocates for a draw never exceeds the screen, however large the thing drawn. A sprite whose
// file cannot be loaded shows as a magenta box with the sprite's name.
class SdlDrawer {
 public:
  SdlDrawer(SDL_Renderer* renderer, std::shared_ptr<SdlFontSet> fonts);
  ~SdlDrawer();
  SdlDrawer(const SdlDrawer&) = delete;
  SdlDrawer& operator=(const SdlDrawer&) = delete;

  // Clears the viewport with the list's clear colour and draws every command in order.
  void Draw(const DrawList& list, const ITextMetrics& metrics);

  uint64_t glyphRasterizations() const;
  // Bytes of glyph textures held now.
  std::size_t textCacheBytes() const;
  uint64_t spriteRasterizations() const;
  int missingSprites() const;

 private:
  void DrawQuad(const DrawCommand& c);
  void DrawTriangles(const DrawList& list, const DrawCommand& c);
  void DrawPlaceholder(const DrawCommand& c);
  void Copy(SDL_Texture* texture, const SDL_FRect& dst, double degrees, int flip, Color color);
  void Geometry(SDL_Texture* texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color);
  void CopyPart(const SdlSpriteCache::Texture& t, const SDL_Rect& src, const SDL_FRect& dst, Color color);
  void Fill(SDL_Texture* texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color,
            const SdlSpriteCache::Texture* info = nullptr);
  void FillRepeating(const SdlSpriteCache::Texture& t, const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color);
  void SetClip(const DrawCommand& c);
  // Cuts a copy to the target; false when none of it shows.
  bool CutCopy(IntRect& src, Rect& dst) const;

  SDL_Renderer* _renderer;
  std::unique_ptr<SdlSpriteCache> _sprites;
  std::unique_ptr<SdlTextDrawer> _text;
  bool _clipOn = false;
  Rect _clip;
  // What may be drawn on: the screen, within the clip when there is one.
  Rect _screen;
  Rect _target;
  const ITextMetrics* _metrics = nullptr;  // while drawing
};

}  // namespace engine::sdl
