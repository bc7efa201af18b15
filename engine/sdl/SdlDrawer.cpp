#include "engine/sdl/SdlDrawer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/SdlClip.h"
#include "engine/sdl/SdlFontSet.h"
#include "engine/sdl/SdlSpriteCache.h"
#include "engine/sdl/SdlTextDrawer.h"

namespace engine::sdl {

namespace {
constexpr float Eps = 1e-3f;
constexpr int MaxRepeatCells = 64;

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(static_cast<int>(std::lround(v * 255)), 0, 255)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
bool Near(float a, float b) { return std::fabs(a - b) < Eps; }

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

float Length(Vector2 a, Vector2 b) { return (b - a).magnitude(); }

bool InUnitRange(const Vector2 (&uvs)[4]) {
  for (const Vector2& uv : uvs)
    if (uv.x < -Eps || uv.x > 1 + Eps || uv.y < -Eps || uv.y > 1 + Eps) return false;
  return true;
}

// The cut points in [0, 1] of a parameter along which a coordinate runs from a to b, at every
// integer it crosses.
int Cuts(float a, float b, float* out, int max) {
  int n = 0;
  out[n++] = 0;
  if (std::fabs(b - a) > Eps) {
    const float lo = std::min(a, b), hi = std::max(a, b);
    for (float k = std::floor(lo) + 1; k < hi - Eps && n < max - 1; k += 1) out[n++] = (k - a) / (b - a);
    if (a > b) std::reverse(out + 1, out + n);
  }
  out[n++] = 1;
  return n;
}
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, std::shared_ptr<SdlFontSet> fonts)
    : _renderer(renderer),
      _sprites(std::make_unique<SdlSpriteCache>(renderer)),
      _text(std::make_unique<SdlTextDrawer>(renderer, std::move(fonts))) {}

SdlDrawer::~SdlDrawer() = default;

uint64_t SdlDrawer::glyphRasterizations() const { return _text->glyphs().rasterizations(); }
std::size_t SdlDrawer::textCacheBytes() const { return _text->glyphs().bytes(); }
uint64_t SdlDrawer::spriteRasterizations() const { return _sprites->rasterizations(); }
int SdlDrawer::missingSprites() const { return _sprites->missingCount(); }

void SdlDrawer::Draw(const DrawList& list, const ITextMetrics& metrics) {
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  const SDL_Color clear = ToSdl(list.clearColor);
  SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
  SDL_RenderSetClipRect(_renderer, nullptr);
  _clipOn = false;
  _screen = _target = {0, 0, static_cast<float>(list.width), static_cast<float>(list.height)};
  _metrics = &metrics;
  SDL_RenderFillRect(_renderer, nullptr);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& c : list.commands) {
    SetClip(c);
    switch (c.kind) {
      case DrawCommand::Kind::Quad: DrawQuad(c); break;
      case DrawCommand::Kind::Triangles: DrawTriangles(list, c); break;
      case DrawCommand::Kind::Text: _text->Draw(c, metrics, _target); break;
    }
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
  _clipOn = false;
  _sprites->EndFrame();
  _text->EndFrame();
  _metrics = nullptr;
}

void SdlDrawer::SetClip(const DrawCommand& c) {
  if (!c.clipped) {
    if (_clipOn) SDL_RenderSetClipRect(_renderer, nullptr);
    _clipOn = false;
    _target = _screen;
    return;
  }
  if (_clipOn && _clip == c.clip) return;
  const int x0 = static_cast<int>(std::floor(c.clip.x)), y0 = static_cast<int>(std::floor(c.clip.y));
  const int x1 = static_cast<int>(std::ceil(c.clip.xMax())), y1 = static_cast<int>(std::ceil(c.clip.yMax()));
  // An empty clip rect would mean "no clipping" to SDL; a one-pixel box off to the side hides all.
  SDL_Rect r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-10, -10, 1, 1};
  SDL_RenderSetClipRect(_renderer, &r);
  _target = Intersect(_screen, {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)});
  _clipOn = true;
  _clip = c.clip;
}

void SdlDrawer::DrawQuad(const DrawCommand& c) {
  const Vector2(&p)[4] = c.corners;
  const Vector2 e = p[1] - p[0], f = p[3] - p[0];
  const float w = e.magnitude(), h = f.magnitude();
  if (!c.sprite) {
    Fill(nullptr, c.corners, c.uvs, c.color);
    return;
  }
  if (w < 0.01f || h < 0.01f) return;
  const float sw = static_cast<float>(std::max(1, c.sprite->width())), sh = static_cast<float>(std::max(1, c.sprite->height()));
  if (c.additive) {
    // The picture's own colours added onto what is below, at the command's alpha.
    const float du = std::fabs(c.uvs[1].x - c.uvs[0].x), dv = std::fabs(c.uvs[3].y - c.uvs[0].y);
    const float scale = std::max(du > 0 ? w / (du * sw) : 1.f, dv > 0 ? h / (dv * sh) : 1.f);
    const SdlSpriteCache::Texture t = _sprites->Scaled(*c.sprite, scale, false);
    if (!t.texture) return;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_ADD);
    Geometry(t.texture, c.corners, c.uvs, c.color);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return;
  }
  // A whole picture on a rectangle: copy it, turned and mirrored as placed.
  const bool wholePicture = Near(c.uvs[0].x, 0) && Near(c.uvs[0].y, 0) && Near(c.uvs[1].x, 1) && Near(c.uvs[1].y, 0) &&
                            Near(c.uvs[2].x, 1) && Near(c.uvs[2].y, 1) && Near(c.uvs[3].x, 0) && Near(c.uvs[3].y, 1);
  const bool rectangle = std::fabs(Vector2::Dot(e, f)) < 0.01f * w * h && Near(p[2].x, p[1].x + f.x) && Near(p[2].y, p[1].y + f.y);
  if (wholePicture && rectangle) {
    // In screen space (y down) an unmirrored picture has its left-to-right and top-to-bottom
    // edges turning clockwise; a mirrored one is drawn flipped horizontally.
    const bool mirrored = e.x * f.y - e.y * f.x < 0;
    const float angle = mirrored ? std::atan2(-e.y, -e.x) : std::atan2(e.y, e.x);
    const float degrees = angle * 180.f / 3.14159265358979f;
    const bool upright = std::fabs(degrees) < 0.01f, upsideDown = std::fabs(std::fabs(degrees) - 180.f) < 0.01f;
    const Vector2 centre = (p[0] + p[2]) * 0.5f;
    const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    if (upright || upsideDown) {
      const bool flipX = mirrored != upsideDown, flipY = upsideDown;
      const SdlSpriteCache::Texture t = _sprites->Sized(*c.sprite, w, h, flipX, flipY, c.silhouette);
      if (!t.texture) {
        DrawPlaceholder(c);
        return;
      }
      if (t.exact) {
        // Pixel for pixel, on whole pixels.
        const SDL_FRect at{std::round(dst.x), std::round(dst.y), static_cast<float>(t.width), static_cast<float>(t.height)};
        CopyPart(t, SDL_Rect{0, 0, t.width, t.height}, at, c.color);
      } else {
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        Copy(t.texture, dst, 0, flip, c.color);
      }
      return;
    }
    const SdlSpriteCache::Texture t = _sprites->Scaled(*c.sprite, std::max(w / sw, h / sh), c.silhouette);
    if (!t.texture) {
      DrawPlaceholder(c);
      return;
    }
    Copy(t.texture, dst, degrees, mirrored ? SDL_FLIP_HORIZONTAL : 0, c.color);
    return;
  }
  // Part of a picture: its scale is the builder's, else the quad's size over the part's.
  const float du = std::fabs(c.uvs[1].x - c.uvs[0].x), dv = std::fabs(c.uvs[3].y - c.uvs[0].y);
  const float scale = c.rasterScale > 0 ? c.rasterScale : std::max(du > 0 ? w / (du * sw) : 1.f, dv > 0 ? h / (dv * sh) : 1.f);
  const SdlSpriteCache::Texture t = _sprites->Scaled(*c.sprite, scale, c.silhouette);
  if (!t.texture) {
    DrawPlaceholder(c);
    return;
  }
  if (!InUnitRange(c.uvs)) FillRepeating(t, c.corners, c.uvs, c.color);
  else Fill(t.texture, c.corners, c.uvs, c.color, &t);
}

// SDL_RenderCopyExF costs far more than a plain copy in software, so it is kept for turns and flips.
void SdlDrawer::Copy(SDL_Texture* texture, const SDL_FRect& dst, double degrees, int flip, Color color) {
  const SDL_Color col = ToSdl(color);
  if (col.a == 0) return;
  const Rect whole{dst.x, dst.y, dst.w, dst.h};
  if (degrees == 0 && flip == 0) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    IntRect src{0, 0, tw, th};
    Rect d = whole;
    if (!CutCopy(src, d)) return;
    SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(texture, col.a);
    const SDL_Rect s{src.x, src.y, src.w, src.h};
    const SDL_FRect f{d.x, d.y, d.width, d.height};
    SDL_RenderCopyF(_renderer, texture, &s, &f);
    return;
  }
  if (Inside(whole, _target)) {
    SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(texture, col.a);
    SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // Reaching past the target: the same turn (clockwise on screen, about the centre) and mirroring
  // as a polygon, cut.
  const float rad = static_cast<float>(degrees) * 3.14159265358979f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
  const Vector2 centre{dst.x + dst.w / 2, dst.y + dst.h / 2};
  auto at = [&](float dx, float dy) { return Vector2{centre.x + dx * cs - dy * sn, centre.y + dx * sn + dy * cs}; };
  const Vector2 corners[4] = {at(-dst.w / 2, -dst.h / 2), at(dst.w / 2, -dst.h / 2), at(dst.w / 2, dst.h / 2), at(-dst.w / 2, dst.h / 2)};
  const float l = (flip & SDL_FLIP_HORIZONTAL) ? 1.f : 0.f, t = (flip & SDL_FLIP_VERTICAL) ? 1.f : 0.f;
  const Vector2 uvs[4] = {{l, t}, {1 - l, t}, {1 - l, 1 - t}, {l, 1 - t}};
  Geometry(texture, corners, uvs, color);
}

bool SdlDrawer::CutCopy(IntRect& src, Rect& dst) const {
  if (Inside(dst, _target)) return true;
  // A pixel of slack: the software renderer drops the fractions of a copy's place and size, and
  // a copy cut exactly at the screen's edge could stop a row short of it.
  const Rect slack{_target.x - 1, _target.y - 1, _target.width + 2, _target.height + 2};
  return ClipCopy(src, dst, slack);
}

void SdlDrawer::Geometry(SDL_Texture* texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color) {
  ClipVertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {corners[i], uvs[i], color};
  RenderClipped(_renderer, texture, v, 4, _target);
}

// Part `src` of a texture into `dst`: the share of it that lies in the texture's opaque core
// is copied without blending (a plain copy of rows, much the cheapest in software), the rest
// blended. The pieces meet on whole pixels, so no seam opens between them.
void SdlDrawer::CopyPart(const SdlSpriteCache::Texture& t, const SDL_Rect& wholeSrc, const SDL_FRect& wholeDst, Color color) {
  const SDL_Color col = ToSdl(color);
  if (col.a == 0 || wholeSrc.w <= 0 || wholeSrc.h <= 0) return;
  IntRect cutSrc{wholeSrc.x, wholeSrc.y, wholeSrc.w, wholeSrc.h};
  Rect cutDst{wholeDst.x, wholeDst.y, wholeDst.w, wholeDst.h};
  if (!CutCopy(cutSrc, cutDst)) return;
  const SDL_Rect src{cutSrc.x, cutSrc.y, cutSrc.w, cutSrc.h};
  const SDL_FRect dst{cutDst.x, cutDst.y, cutDst.width, cutDst.height};
  SDL_SetTextureColorMod(t.texture, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(t.texture, col.a);
  const int cx0 = std::max(src.x, t.coreX), cx1 = std::min(src.x + src.w, t.coreX + t.coreW);
  const int cy0 = std::max(src.y, t.coreY), cy1 = std::min(src.y + src.h, t.coreY + t.coreH);
  const float kx = dst.w / static_cast<float>(src.w), ky = dst.h / static_cast<float>(src.h);
  if (col.a != 255 || cx1 <= cx0 || cy1 <= cy0 || (cx1 - cx0) * (cy1 - cy0) * kx * ky < 1024) {
    // On the same whole pixels as the split copy below, so neighbouring parts (the nine pieces of
    // a sliced picture) leave no gap between them whichever way each is drawn.
    const int x0 = static_cast<int>(std::lround(dst.x)), y0 = static_cast<int>(std::lround(dst.y));
    const SDL_Rect d{x0, y0, static_cast<int>(std::lround(dst.x + dst.w)) - x0, static_cast<int>(std::lround(dst.y + dst.h)) - y0};
    if (d.w > 0 && d.h > 0) SDL_RenderCopy(_renderer, t.texture, &src, &d);
    return;
  }
  auto X = [&](int sx) { return static_cast<int>(std::lround(dst.x + static_cast<float>(sx - src.x) * kx)); };
  auto Y = [&](int sy) { return static_cast<int>(std::lround(dst.y + static_cast<float>(sy - src.y) * ky)); };
  auto piece = [&](int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect s{x0, y0, x1 - x0, y1 - y0}, d{X(x0), Y(y0), X(x1) - X(x0), Y(y1) - Y(y0)};
    if (d.w > 0 && d.h > 0) SDL_RenderCopy(_renderer, t.texture, &s, &d);
  };
  const int sx1 = src.x + src.w, sy1 = src.y + src.h;
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
  piece(cx0, cy0, cx1, cy1);
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  piece(src.x, src.y, sx1, cy0);
  piece(src.x, cy1, sx1, sy1);
  piece(src.x, cy0, cx0, cy1);
  piece(cx1, cy0, sx1, cy1);
}

void SdlDrawer::Fill(SDL_Texture* texture, const Vector2 (&p)[4], const Vector2 (&uv)[4], Color color,
                     const SdlSpriteCache::Texture* info) {
  const SDL_Color col = ToSdl(color);
  if (col.a == 0) return;
  // Upright, unflipped and unrotated: a plain (scaled) blit is much cheaper than two triangles.
  const bool upright = Near(p[0].y, p[1].y) && Near(p[2].y, p[3].y) && Near(p[0].x, p[3].x) && Near(p[1].x, p[2].x) &&
                       p[0].x < p[1].x && p[0].y < p[3].y;
  const bool straightUv = Near(uv[0].y, uv[1].y) && Near(uv[2].y, uv[3].y) && Near(uv[0].x, uv[3].x) &&
                          Near(uv[1].x, uv[2].x) && uv[0].x < uv[1].x && uv[0].y < uv[3].y;
  if (upright && straightUv) {
    SDL_FRect dst{p[0].x, p[0].y, p[1].x - p[0].x, p[3].y - p[0].y};
    if (!texture) {
      Rect cut{dst.x, dst.y, dst.w, dst.h};
      if (!Inside(cut, _target)) {
        // Cut on the whole pixels the software renderer would have filled (it drops the fractions
        // of the place and of the size), so a fill reaching past the screen's edge still reaches it.
        auto edges = [](double at, double size, float lo, float hi, float& from, float& to) {
          const double a = std::trunc(at), b = a + std::trunc(size);
          from = static_cast<float>(std::clamp(a, static_cast<double>(lo), static_cast<double>(hi)));
          to = static_cast<float>(std::clamp(b, static_cast<double>(lo), static_cast<double>(hi)));
        };
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        edges(dst.x, dst.w, _target.xMin(), _target.xMax(), x0, x1);
        edges(dst.y, dst.h, _target.yMin(), _target.yMax(), y0, y1);
        cut = {x0, y0, x1 - x0, y1 - y0};
      }
      if (!(cut.width > 0) || !(cut.height > 0)) return;
      const SDL_FRect box{cut.x, cut.y, cut.width, cut.height};
      // An opaque fill needs no blending, which software rendering does pixel by pixel.
      if (col.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(_renderer, col.r, col.g, col.b, col.a);
      SDL_RenderFillRectF(_renderer, &box);
      if (col.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
      return;
    }
    // Edges on whole pixels, so that pieces side by side (a nine-sliced frame) meet without the
    // one-pixel gaps that truncating each piece's position and size apart leaves.
    SDL_FRect snapped{std::round(dst.x), std::round(dst.y), std::round(dst.x + dst.w) - std::round(dst.x),
                      std::round(dst.y + dst.h) - std::round(dst.y)};
    if (snapped.w >= 1 && snapped.h >= 1) dst = snapped;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect src{static_cast<int>(std::lround(uv[0].x * static_cast<float>(tw))),
                       static_cast<int>(std::lround(uv[0].y * static_cast<float>(th))),
                       static_cast<int>(std::lround((uv[1].x - uv[0].x) * static_cast<float>(tw))),
                       static_cast<int>(std::lround((uv[3].y - uv[0].y) * static_cast<float>(th)))};
    if (info) {
      CopyPart(*info, src, dst, color);
      return;
    }
    IntRect cutSrc{src.x, src.y, src.w, src.h};
    Rect cutDst{dst.x, dst.y, dst.w, dst.h};
    if (!CutCopy(cutSrc, cutDst)) return;
    const SDL_Rect s{cutSrc.x, cutSrc.y, cutSrc.w, cutSrc.h};
    const SDL_FRect d{cutDst.x, cutDst.y, cutDst.width, cutDst.height};
    SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(texture, col.a);
    SDL_RenderCopyF(_renderer, texture, &s, &d);
    return;
  }
  Geometry(texture, p, uv, color);
}

// Repeats the picture: the quad is cut where its texture coordinates cross whole numbers and each
// cell draws its part of the picture.
void SdlDrawer::FillRepeating(const SdlSpriteCache::Texture& t, const Vector2 (&p)[4], const Vector2 (&uv)[4], Color color) {
  SDL_Texture* texture = t.texture;
  const bool axisUv = Near(uv[0].y, uv[1].y) && Near(uv[0].x, uv[3].x) && Near(uv[1].x, uv[2].x) && Near(uv[2].y, uv[3].y);
  float su[MaxRepeatCells + 2], tv[MaxRepeatCells + 2];
  const int ns = axisUv ? Cuts(uv[0].x, uv[1].x, su, MaxRepeatCells) : 0;
  const int nt = axisUv ? Cuts(uv[0].y, uv[3].y, tv, MaxRepeatCells) : 0;
  if (!axisUv || (ns - 1) * (nt - 1) > MaxRepeatCells) {
    Fill(texture, p, uv, color, &t);  // SDL clamps; better than nothing
    return;
  }
  const Vector2 ds = p[1] - p[0], dt = p[3] - p[0];
  auto at = [&](float s, float t) { return p[0] + ds * s + dt * t; };
  const float u0 = uv[0].x, du = uv[1].x - uv[0].x, v0 = uv[0].y, dv = uv[3].y - uv[0].y;
  for (int j = 0; j + 1 < nt; ++j) {
    const float ta = tv[j], tb = tv[j + 1];
    const float va = v0 + dv * ta, vb = v0 + dv * tb;
    const float vBase = std::floor((va + vb) / 2);
    for (int i = 0; i + 1 < ns; ++i) {
      const float sa = su[i], sb = su[i + 1];
      const float ua = u0 + du * sa, ub = u0 + du * sb;
      const float uBase = std::floor((ua + ub) / 2);
      const Vector2 cellP[4] = {at(sa, ta), at(sb, ta), at(sb, tb), at(sa, tb)};
      const Vector2 cellUv[4] = {{ua - uBase, va - vBase}, {ub - uBase, va - vBase}, {ub - uBase, vb - vBase}, {ua - uBase, vb - vBase}};
      Fill(texture, cellP, cellUv, color, &t);
    }
  }
}

void SdlDrawer::DrawTriangles(const DrawList& list, const DrawCommand& c) {
  if (c.vertexCount < 3 || c.firstVertex + c.vertexCount > list.vertices.size()) return;
  SDL_Texture* texture = nullptr;
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (uint32_t i = 0; i < c.vertexCount; ++i) {
    const Vector2 p = list.vertices[c.firstVertex + i].position;
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  if (c.sprite) {
    const float scale = c.rasterScale > 0 ? c.rasterScale
                                          : std::max((maxX - minX) / static_cast<float>(std::max(1, c.sprite->width())),
                                                     (maxY - minY) / static_cast<float>(std::max(1, c.sprite->height())));
    texture = _sprites->Scaled(*c.sprite, scale, c.silhouette).texture;
    if (!texture) {
      DrawCommand box = c;
      box.corners[0] = {minX, minY}, box.corners[1] = {maxX, minY}, box.corners[2] = {maxX, maxY}, box.corners[3] = {minX, maxY};
      DrawPlaceholder(box);
      return;
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  if (!Inside({minX, minY, maxX - minX, maxY - minY}, _target)) {
    // Triangle by triangle, each cut to the target.
    for (uint32_t i = 0; i + 2 < c.vertexCount; i += 3) {
      ClipVertex tri[3];
      for (uint32_t k = 0; k < 3; ++k) {
        const DrawVertex& v = list.vertices[c.firstVertex + i + k];
        tri[k] = {v.position, v.uv, v.color * c.color};
      }
      RenderClipped(_renderer, texture, tri, 3, _target);
    }
    return;
  }
  thread_local std::vector<SDL_Vertex> vertices;
  vertices.clear();
  for (uint32_t i = 0; i < c.vertexCount; ++i) {
    const DrawVertex& v = list.vertices[c.firstVertex + i];
    vertices.push_back(SDL_Vertex{{v.position.x, v.position.y}, ToSdl(v.color * c.color), {v.uv.x, v.uv.y}});
  }
  SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void SdlDrawer::DrawPlaceholder(const DrawCommand& c) {
  static const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Fill(nullptr, c.corners, uvs, Color(1, 0, 1, 0.6f * c.color.a));
  if (!c.sprite) return;
  const float w = Length(c.corners[0], c.corners[1]), h = Length(c.corners[0], c.corners[3]);
  if (h < 6 || !_metrics) return;
  _text->DrawCaption(c.sprite->name(), 14, (c.corners[0] + c.corners[2]) * 0.5f, w, h, c.color.a, *_metrics, _target);
}

}  // namespace engine::sdl
