/*
 * Turns sprite files into textures and keeps them per sprite, keyed by the sprite's address and
 * checked against its path. Scaled and Sized both start at Find; Sized prefers a texture of
 * exactly the drawn size once that size is asked for in two frames running, and otherwise uses
 * Stepped, whose textures serve a range of scales. Both kinds come from Rasterize and Upload. Fail
 * marks a sprite that cannot be loaded, and Find then returns null for it until its path changes.
 * EndFrame must run once per frame, since requests and expiry are counted in its frames.
 */
#include "engine/sdl/SdlSpriteCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/assets/Sprite.h"

namespace engine::sdl {

namespace {
constexpr uint64_t KeepFrames = 300;
constexpr int MaxRasterSize = 4096;
constexpr size_t MaxExactPerSprite = 8;
constexpr size_t MaxRequests = 16;

bool IsSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".svg";
}

// Takes over s: the caller gets back either s itself or a converted copy, with s freed. Null
// passes through, so the result of a failed load can be handed straight in.
SDL_Surface* ToArgb(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

// Sets the colour bits and keeps alpha, so 0x80102030 becomes 0x80ffffff.
void Whiten(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] |= 0x00ffffffu;
  }
}

void Flip(SDL_Surface* s, bool flipX, bool flipY) {
  auto row = [s](int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch); };
  if (flipX)
    for (int y = 0; y < s->h; ++y) std::reverse(row(y), row(y) + s->w);
  if (flipY)
    for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(row(y), row(y) + s->w, row(s->h - 1 - y));
}

// The largest rectangle of fully opaque pixels among those spanning the middle column: enough
// for the usual sprite, a shape with soft or rounded edges.
SDL_Rect OpaqueCore(const SDL_Surface* s) {
  const int w = s->w, h = s->h, mid = w / 2;
  // Each row's opaque run through the middle column, both ends included; a right end of -1 marks a
  // row whose middle pixel is not opaque.
  std::vector<int> left(static_cast<size_t>(h), 0), right(static_cast<size_t>(h), -1);
  for (int y = 0; y < h; ++y) {
    auto* px = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    if ((px[mid] >> 24) != 0xff) continue;
    int l = mid, r = mid;
    while (l > 0 && (px[l - 1] >> 24) == 0xff) --l;
    while (r + 1 < w && (px[r + 1] >> 24) == 0xff) ++r;
    left[static_cast<size_t>(y)] = l;
    right[static_cast<size_t>(y)] = r;
  }
  SDL_Rect best{0, 0, 0, 0};
  // Each top row is extended downwards while the runs are intersected. Runs 2..7, 1..8 and 3..6
  // give areas 6, 12 and 12 from the first row; a tie keeps the earlier find, so the result is 6
  // wide and 2 high.
  for (int y0 = 0; y0 < h; ++y0) {
    int l = 0, r = w - 1;
    for (int y1 = y0; y1 < h; ++y1) {
      if (right[static_cast<size_t>(y1)] < 0) break;
      l = std::max(l, left[static_cast<size_t>(y1)]);
      r = std::min(r, right[static_cast<size_t>(y1)]);
      if (r < l) break;
      const int area = (r - l + 1) * (y1 - y0 + 1);
      if (area > best.w * best.h) best = {l, y0, r - l + 1, y1 - y0 + 1};
    }
  }
  return best;
}
}  // namespace

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer) : _renderer(renderer) {}

SdlSpriteCache::~SdlSpriteCache() {
  for (auto& [sprite, entry] : _entries) Release(entry);
}

void SdlSpriteCache::Release(Entry& entry) {
  for (Variant& v : entry.steps) SDL_DestroyTexture(v.texture.texture);
  for (Variant& v : entry.exact) SDL_DestroyTexture(v.texture.texture);
  if (entry.decoded) SDL_FreeSurface(entry.decoded);
  entry.steps.clear();
  entry.exact.clear();
  entry.decoded = nullptr;
}

SdlSpriteCache::Entry* SdlSpriteCache::Find(const Sprite& sprite) {
  // The lookup adds a blank entry for a new address. Its empty path equals that of a sprite
  // without a file, which is why the test below also looks at missing.
  Entry& entry = _entries[&sprite];
  const std::string& path = sprite.path().native();
  if (entry.path != path || (entry.path.empty() && !entry.missing)) {
    // A new sprite, or another sprite now living at a freed one's address.
    Release(entry);
    entry = Entry{};
    entry.path = path;
    entry.svg = IsSvg(path);
  }
  return entry.missing ? nullptr : &entry;
}

SdlSpriteCache::Texture SdlSpriteCache::Scaled(const Sprite& sprite, float scale, bool silhouette) {
  Entry* entry = Find(sprite);
  return entry ? Stepped(*entry, sprite, scale, silhouette) : Texture{};
}

SdlSpriteCache::Texture SdlSpriteCache::Sized(const Sprite& sprite, float drawnWidth, float drawnHeight, bool flipX,
                                              bool flipY, bool silhouette) {
  Entry* found = Find(sprite);
  if (!found) return {};
  Entry& entry = *found;
  const int w = std::clamp(static_cast<int>(std::lround(drawnWidth)), 1, MaxRasterSize);
  const int h = std::clamp(static_cast<int>(std::lround(drawnHeight)), 1, MaxRasterSize);
  for (Variant& v : entry.exact)
    if (v.w == w && v.h == h && v.flipX == flipX && v.flipY == flipY && v.silhouette == silhouette) {
      v.lastUsed = _frame;
      return v.texture;
    }
  // Exact textures are made for sizes that hold still: asked for on the frame before too.
  auto req = std::find_if(entry.requests.begin(), entry.requests.end(), [&](const Request& r) {
    return r.w == w && r.h == h && r.flipX == flipX && r.flipY == flipY && r.silhouette == silhouette;
  });
  // A size first asked for in frame 10 is served by a step; asked for again in frame 11 it gets
  // its exact texture, while a gap until frame 13 only renews the request.
  if (req != entry.requests.end() && req->lastFrame + 1 == _frame) {
    entry.requests.erase(req);
    Texture t = Exact(entry, sprite, w, h, flipX, flipY, silhouette);
    if (t.texture || entry.missing) return t;
  } else if (req != entry.requests.end()) {
    req->lastFrame = _frame;
  } else {
    if (entry.requests.size() >= MaxRequests) entry.requests.erase(entry.requests.begin());
    entry.requests.push_back({w, h, flipX, flipY, silhouette, _frame});
  }
  // The larger ratio decides, so that neither axis falls short: 50 x 100 drawn from a 100 x 100
  // sprite asks for scale 1. The flips are not passed on, as only exact textures have them in
  // their pixels.
  const float sw = static_cast<float>(std::max(1, sprite.width())), sh = static_cast<float>(std::max(1, sprite.height()));
  return Stepped(entry, sprite, std::max(drawnWidth / sw, drawnHeight / sh), silhouette);
}

SdlSpriteCache::Texture SdlSpriteCache::Stepped(Entry& entry, const Sprite& sprite, float scale, bool silhouette) {
  int bucket = 0;
  if (entry.svg) {
    // Steps are quarter powers of two, rounded up so that a texture is normally drawn shrunk:
    // scale 1.5 gives 2.34, so bucket 3 and a raster at about 1.68. The 1e-3 keeps a scale a hair
    // above 1 in bucket 0, and a scale of 0 or less skips the logarithm.
    bucket = scale > 0 ? static_cast<int>(std::ceil(std::log2(scale) * 4 - 1e-3)) : -64;
    bucket = std::clamp(bucket, -64, 64);
  }
  for (Variant& v : entry.steps)
    if (v.bucket == bucket && v.silhouette == silhouette) {
      v.lastUsed = _frame;
      return v.texture;
    }
  SDL_Surface* surface = nullptr;
  if (entry.svg) {
    const float scale = std::exp2(static_cast<float>(bucket) / 4);
    surface = Rasterize(entry, static_cast<int>(std::ceil(static_cast<float>(sprite.width()) * scale)),
                        static_cast<int>(std::ceil(static_cast<float>(sprite.height()) * scale)));
  } else {
    // Pictures other than SVG stay in bucket 0: one texture at the file's own size for every
    // scale, and another for the silhouette.
    surface = Rasterize(entry, 0, 0);
  }
  if (!surface) {
    Fail(entry, sprite);
    return {};
  }
  if (silhouette) Whiten(surface);
  Texture t = Upload(surface);
  SDL_FreeSurface(surface);
  if (!t.texture) {
    Fail(entry, sprite);
    return {};
  }
  Variant v;
  v.bucket = bucket;
  v.silhouette = silhouette;
  v.texture = t;
  v.lastUsed = _frame;
  entry.steps.push_back(v);
  return t;
}

SdlSpriteCache::Texture SdlSpriteCache::Exact(Entry& entry, const Sprite& sprite, int w, int h, bool flipX, bool flipY,
                                              bool silhouette) {
  SDL_Surface* surface = Rasterize(entry, w, h);
  if (!surface) {
    Fail(entry, sprite);
    return {};
  }
  if (surface->w != w || surface->h != h) {  // the rasteriser rounded differently: scale when drawing
    SDL_FreeSurface(surface);
    return {};
  }
  // Flipped before Upload, which measures the opaque core, so that the core matches the flipped
  // pixels.
  Flip(surface, flipX, flipY);
  if (silhouette) Whiten(surface);
  Texture t = Upload(surface);
  SDL_FreeSurface(surface);
  if (!t.texture) return {};
  t.exact = true;
  // Room is made only after the upload has succeeded, so a failure costs no texture already held.
  if (entry.exact.size() >= MaxExactPerSprite) {
    auto oldest = std::min_element(entry.exact.begin(), entry.exact.end(),
                                   [](const Variant& a, const Variant& b) { return a.lastUsed < b.lastUsed; });
    SDL_DestroyTexture(oldest->texture.texture);
    entry.exact.erase(oldest);
  }
  Variant v;
  v.w = w;
  v.h = h;
  v.flipX = flipX;
  v.flipY = flipY;
  v.silhouette = silhouette;
  v.texture = t;
  v.lastUsed = _frame;
  entry.exact.push_back(v);
  return t;
}

// The picture as ARGB pixels: an SVG rasterised at w x h, a PNG at its own size (w = 0) or
// resampled to w x h. Null when the file cannot be read.
SDL_Surface* SdlSpriteCache::Rasterize(Entry& entry, int w, int h) {
  if (entry.svg) {
    w = std::clamp(w, 1, MaxRasterSize);
    h = std::clamp(h, 1, MaxRasterSize);
    SDL_RWops* rw = SDL_RWFromFile(entry.path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = ToArgb(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    if (s) ++_rasterizations;
    return s;
  }
  // The decoded picture stays with the entry until Release, so other sizes are resampled from
  // memory without reading the file again. The surface returned is a separate one, which the
  // caller frees.
  if (!entry.decoded) {
    entry.decoded = ToArgb(IMG_Load(entry.path.c_str()));
    if (!entry.decoded) return nullptr;
    ++_rasterizations;
  }
  SDL_Surface* src = entry.decoded;
  if (w <= 0 || h <= 0 || (w == src->w && h == src->h))
    return SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);  // a copy the caller may change
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out && SDL_SoftStretchLinear(src, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  if (out) ++_rasterizations;
  return out;
}

SdlSpriteCache::Texture SdlSpriteCache::Upload(SDL_Surface* surface) {
  Texture t;
  t.width = surface->w;
  t.height = surface->h;
  if (SDL_LockSurface(surface) == 0) {
    const SDL_Rect core = OpaqueCore(surface);
    SDL_UnlockSurface(surface);
    t.coreX = core.x, t.coreY = core.y, t.coreW = core.w, t.coreH = core.h;
  }
  // A wholly opaque picture goes up without its alpha channel: copying it is then a plain copy of
  // rows into the window's own pixel format.
  SDL_Surface* opaque = nullptr;
  // The core spans the whole picture only if every pixel is opaque. If the conversion fails, the
  // ARGB surface goes up instead.
  if (t.coreW == t.width && t.coreH == t.height) opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
  t.texture = SDL_CreateTextureFromSurface(_renderer, opaque ? opaque : surface);
  if (opaque) SDL_FreeSurface(opaque);
  if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  return t;
}

// Reports each non-empty path once, however many sprites share it, but marks the entry every time.
void SdlSpriteCache::Fail(Entry& entry, const Sprite& sprite) {
  entry.missing = true;
  // A sprite without a file is a placeholder whose maker has reported it already.
  if (_missing.insert(entry.path).second && !entry.path.empty())
    std::fprintf(stderr, "[marquet] sprite \"%s\" could not be loaded from %s: %s\n", sprite.name().c_str(),
                 entry.path.c_str(), SDL_GetError());
}

void SdlSpriteCache::EndFrame() {
  ++_frame;
  if (_frame % 60 != 0) return;
  // Destroys the texture when it answers true, so the variant must then be erased. With a sweep
  // every 60 frames, one last used in frame 10 stays at 300 (290 frames unused) and goes at 360
  // (350).
  auto stale = [this](Variant& v) {
    if (_frame - v.lastUsed <= KeepFrames) return false;
    SDL_DestroyTexture(v.texture.texture);
    return true;
  };
  for (auto it = _entries.begin(); it != _entries.end();) {
    Entry& e = it->second;
    std::erase_if(e.steps, stale);
    std::erase_if(e.exact, stale);
    std::erase_if(e.requests, [this](const Request& r) { return _frame - r.lastFrame > 2; });
    // Missing entries stay, or the next draw would try the file again. For the others Release also
    // frees the decoded picture, which therefore lasts no longer than the sprite's textures.
    if (e.steps.empty() && e.exact.empty() && !e.missing) {
      Release(e);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
