/*
 * Keeps rasterised glyphs in atlas textures within a byte budget. Get looks a character up by size
 * and code; on a miss Rasterize renders it, trims it to its covered pixels and copies it to the
 * spot Place finds, which may take a NewPage and, through it, MakeRoom dropping old pages. Glyph
 * entries and the open-page table hold raw Page pointers: the list keeps pages at fixed addresses,
 * and Drop clears what points to a page before erasing it. EndFrame has to advance the frame count
 * for eviction to tell old pages from recent ones.
 */
#include "engine/sdl/SdlGlyphCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/sdl/SdlFontSet.h"

namespace engine::sdl {

namespace {
// Transparent pixels kept around each glyph, so a scaled or filtered copy takes in nothing of its
// neighbours.
constexpr int Border = 1;
// Characters with nothing to draw hold no texture and so no budget; past this many they are
// forgotten together.
constexpr std::size_t MaxEmptyGlyphs = 4096;

// The size fills the upper 32 bits and the character the lower: size 2 with 'A' (65) gives 2 *
// 2^32 + 65.
uint64_t Key(int rasterSize, char32_t cp) { return static_cast<uint64_t>(rasterSize) << 32 | cp; }

int NextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}
}  // namespace

SdlGlyphCache::SdlGlyphCache(SDL_Renderer* renderer, std::shared_ptr<SdlFontSet> fonts, std::size_t budgetBytes)
    : _renderer(renderer), _fonts(std::move(fonts)), _budget(budgetBytes) {}

SdlGlyphCache::~SdlGlyphCache() {
  for (Page& p : _pages) SDL_DestroyTexture(p.texture);
}

int SdlGlyphCache::Ascent(int rasterSize) {
  rasterSize = std::clamp(rasterSize, 1, MaxRasterSize);
  auto it = _ascents.find(rasterSize);
  if (it != _ascents.end()) return it->second;
  // Kept: drawing what is already rasterised needs no open font.
  TTF_Font* font = _fonts->At(rasterSize);
  // With no font the size itself stands in and is not stored, so a later call tries the font
  // again.
  const int ascent = font ? TTF_FontAscent(font) : rasterSize;
  if (font) _ascents.emplace(rasterSize, ascent);
  return ascent;
}

const SdlGlyphCache::Glyph& SdlGlyphCache::Get(int rasterSize, char32_t cp) {
  rasterSize = std::clamp(rasterSize, 1, MaxRasterSize);
  const uint64_t key = Key(rasterSize, cp);
  auto it = _glyphs.find(key);
  if (it != _glyphs.end()) {
    if (it->second.page) it->second.page->lastUsed = _frame;
    return it->second.glyph;
  }
  // Rasterize may evict pages and erase their entries from _glyphs, so the new entry goes in only
  // once it has returned.
  Entry entry = Rasterize(rasterSize, cp);
  if (entry.page) {
    entry.page->glyphs.push_back(key);
  } else {
    if (_emptyGlyphs >= MaxEmptyGlyphs) {
      std::erase_if(_glyphs, [](const auto& kv) { return kv.second.page == nullptr; });
      _emptyGlyphs = 0;
    }
    ++_emptyGlyphs;
  }
  return _glyphs.emplace(key, entry).first->second.glyph;
}

SdlGlyphCache::Entry SdlGlyphCache::Rasterize(int rasterSize, char32_t cp) {
  Entry out;
  TTF_Font* font = _fonts->At(rasterSize);
  if (!font) return out;
  ++_rasterizations;
  SDL_Surface* raw = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
  if (!raw) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return out;
  // Only the covered pixels are kept.
  int x0 = s->w, y0 = s->h, x1 = 0, y1 = 0;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
      y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
    }
  }
  // With no covered pixel the box keeps its starting values, x0 at the width and x1 at 0, so a
  // blank glyph ends here without a page.
  if (x1 <= x0 || y1 <= y0) {
    SDL_FreeSurface(s);
    return out;
  }
  const int w = x1 - x0, h = y1 - y0, bw = w + 2 * Border, bh = h + 2 * Border;
  int px = 0, py = 0;
  Page* page = Place(rasterSize, bw, bh, px, py);
  if (page) {
    // The zeroed border is uploaded with the glyph, because a new texture's contents are
    // undefined. A 10 x 12 glyph fills a 12 x 14 block, and its own pixels start one in from px
    // and py.
    _scratch.assign(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh), 0);
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + (y0 + y) * s->pitch);
      std::copy(row + x0, row + x1, _scratch.begin() + (y + Border) * bw + Border);
    }
    const SDL_Rect at{px, py, bw, bh};
    SDL_UpdateTexture(page->texture, &at, _scratch.data(), bw * 4);
    out.page = page;
    out.glyph = {page->texture, px + Border, py + Border, w, h, page->width, page->height, x0, y0};
  }
  SDL_FreeSurface(s);
  return out;
}

SdlGlyphCache::Page* SdlGlyphCache::Place(int rasterSize, int w, int h, int& x, int& y) {
  if (rasterSize > SharedPageLimit) {
    x = y = 0;
    return NewPage(0, w, h);
  }
  auto open = _openPage.find(rasterSize);
  Page* page = open != _openPage.end() ? open->second : nullptr;
  // Glyphs fill a shelf from left to right; one that would pass the right edge starts a new shelf
  // below the tallest glyph of the last. With 250 of 256 columns used, a block 12 wide moves down.
  if (page && page->shelfX + w > page->width) {
    page->shelfY += page->shelfHeight;
    page->shelfX = page->shelfHeight = 0;
  }
  // A full page only stops being the open one: its glyphs stay usable until MakeRoom drops it.
  if (page && (page->shelfY + h > page->height || w > page->width)) page = nullptr;
  if (!page) {
    // About eight lines of eight glyphs or more, in a square of at most a quarter of the budget.
    TTF_Font* font = _fonts->At(rasterSize);
    // A font height of 38 gives a cell of 40, so 320 for eight and a side of 512, which is 1 MiB.
    // A budget of 2 MiB would halve that side to 256.
    const int cell = (font ? TTF_FontHeight(font) : rasterSize) + 2 * Border;
    int side = std::clamp(NextPowerOfTwo(cell * 8), 256, 1024);
    while (side > 256 && static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4 > _budget / 4) side /= 2;
    side = std::max({side, w, h});
    page = NewPage(rasterSize, side, side);
    if (!page) return nullptr;
    _openPage[rasterSize] = page;
  }
  x = page->shelfX;
  y = page->shelfY;
  page->shelfX += w;
  page->shelfHeight = std::max(page->shelfHeight, h);
  return page;
}

SdlGlyphCache::Page* SdlGlyphCache::NewPage(int rasterSize, int width, int height) {
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  MakeRoom(bytes);
  SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  Page& page = _pages.emplace_back();
  page.texture = texture;
  page.width = width;
  page.height = height;
  page.rasterSize = rasterSize;
  page.lastUsed = _frame;
  _bytes += bytes;
  return &page;
}

void SdlGlyphCache::MakeRoom(std::size_t bytes) {
  // The loop also ends when no page is left, so a texture larger than the whole budget is still
  // made.
  while (!_pages.empty() && _bytes + bytes > _budget) {
    // The least recently used first; of those used as lately, the largest.
    auto oldest = std::min_element(_pages.begin(), _pages.end(), [](const Page& a, const Page& b) {
      if (a.lastUsed != b.lastUsed) return a.lastUsed < b.lastUsed;
      return a.width * a.height > b.width * b.height;
    });
    Drop(oldest);
  }
}

void SdlGlyphCache::Drop(PageList::iterator page) {
  for (uint64_t key : page->glyphs) _glyphs.erase(key);
  if (page->rasterSize > 0) {
    // The size may have moved on to a newer page, whose place in the table must stay.
    auto open = _openPage.find(page->rasterSize);
    if (open != _openPage.end() && open->second == &*page) _openPage.erase(open);
  }
  // SDL draws what it has queued with the texture before letting it go.
  SDL_DestroyTexture(page->texture);
  _bytes -= static_cast<std::size_t>(page->width) * static_cast<std::size_t>(page->height) * 4;
  _pages.erase(page);
}

}  // namespace engine::sdl
