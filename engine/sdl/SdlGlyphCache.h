#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class SdlFontSet;

// Glyphs rasterised once per pixel size into shared atlas textures, from which labels are drawn
// glyph by glyph: a label whose text changes costs a few lookups, not a rasterisation.
//
// Sizes up to SharedPageLimit share pages of their own size; a larger glyph gets a texture to
// itself. Sizes above MaxRasterSize are rasterised at it and drawn scaled. Every texture counts
// its bytes against a fixed budget; when a new one would pass it, textures go until it fits: those
// unused longest first, the largest first among equals (their glyphs are rasterised again if asked
// for).
class SdlGlyphCache {
 public:
  static constexpr std::size_t DefaultBudget = 16u << 20;
  static constexpr int MaxRasterSize = 256;
  static constexpr int SharedPageLimit = 128;

  SdlGlyphCache(SDL_Renderer* renderer, std::shared_ptr<SdlFontSet> fonts, std::size_t budgetBytes = DefaultBudget);
  ~SdlGlyphCache();
  SdlGlyphCache(const SdlGlyphCache&) = delete;
  SdlGlyphCache& operator=(const SdlGlyphCache&) = delete;

  struct Glyph {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (a space, or a character the font lacks)
    int x = 0, y = 0, w = 0, h = 0;  // in the texture
    int textureWidth = 0, textureHeight = 0;
    // Where its top-left lies from the pen, in raster pixels: right, and down from the line's top
    // (the ascent above the baseline).
    int offsetX = 0, offsetY = 0;
  };
  // The glyph of a character at a raster size (1..MaxRasterSize). Valid until the next call.
  const Glyph& Get(int rasterSize, char32_t cp);
  // The font's ascent at a raster size, in raster pixels.
  int Ascent(int rasterSize);

  // Marks the end of a frame (what was used in it is the most recently used).
  void EndFrame() { ++_frame; }

  uint64_t rasterizations() const { return _rasterizations; }
  std::size_t bytes() const { return _bytes; }
  std::size_t budget() const { return _budget; }
  std::size_t textureCount() const { return _pages.size(); }

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int rasterSize = 0;  // 0: a texture of one glyph
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    uint64_t lastUsed = 0;
    std::vector<uint64_t> glyphs;  // keys of the glyphs on it
  };
  struct Entry {
    Glyph glyph;
    Page* page = nullptr;
  };
  using PageList = std::list<Page>;

  Entry Rasterize(int rasterSize, char32_t cp);
  // Room for a w x h picture at a raster size; null when no texture can be made.
  Page* Place(int rasterSize, int w, int h, int& x, int& y);
  Page* NewPage(int rasterSize, int width, int height);
  void MakeRoom(std::size_t bytes);
  void Drop(PageList::iterator page);

  SDL_Renderer* _renderer;
  std::shared_ptr<SdlFontSet> _fonts;
  std::size_t _budget;
  std::size_t _bytes = 0;
  PageList _pages;
  std::unordered_map<int, Page*> _openPage;  // by raster size: the page new glyphs go on
  std::unordered_map<uint64_t, Entry> _glyphs;
  std::unordered_map<int, int> _ascents;  // by raster size
  std::size_t _emptyGlyphs = 0;  // entries without a texture, which no eviction drops
  std::vector<uint32_t> _scratch;
  uint64_t _frame = 1;
  uint64_t _rasterizations = 0;
};

}  // namespace engine::sdl
