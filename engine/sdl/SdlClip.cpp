/*
 * Cuts polygons and upright texture copies down to a box before they reach SDL, and draws the cut
 * polygons. ClipPolygon passes the vertices through ClipSide once per side of the box, each pass
 * reading what the last one wrote. RenderClipped runs that cut, then sends the result to SDL as a
 * fan of triangles. ClipCopy works separately on a pair of rectangles, which it narrows in place
 * for the caller to draw.
 */
#include "engine/sdl/SdlClip.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)},
          Color::Lerp(a.color, b.color, t)};
}

// One side of the box: keeps what lies where `distance` is not negative.
template <class Distance>
int ClipSide(const ClipVertex* in, int n, ClipVertex* out, Distance distance) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % n];
    // Distances are signed, positive inside. With da = 3 and db = -1 the crossing lies at 3 / (3 +
    // 1) = 0.75 of the way from a to b.
    const float da = distance(a.position), db = distance(b.position);
    if (da >= 0) out[m++] = a;
    // Only a strict crossing makes a vertex; one on the line is kept as it is.
    if ((da > 0 && db < 0) || (da < 0 && db > 0)) out[m++] = Lerp(a, b, da / (da - db));
  }
  return m;
}

}  // namespace

int ClipPolygon(const ClipVertex* in, int n, const Rect& box, ClipVertex* out) {
  if (n < 3 || n > 8 || box.width <= 0 || box.height <= 0) return 0;
  // Two buffers swap roles on each pass; after four passes the result is back in `a`. `out` is
  // written last and needs room for MaxClippedVertices.
  ClipVertex a[MaxClippedVertices], b[MaxClippedVertices];
  std::copy(in, in + n, a);
  n = ClipSide(a, n, b, [&](Vector2 p) { return p.x - box.xMin(); });
  n = ClipSide(b, n, a, [&](Vector2 p) { return box.xMax() - p.x; });
  n = ClipSide(a, n, b, [&](Vector2 p) { return p.y - box.yMin(); });
  n = ClipSide(b, n, a, [&](Vector2 p) { return box.yMax() - p.y; });
  if (n < 3) return 0;
  std::copy(a, a + n, out);
  return n;
}

bool ClipCopy(IntRect& src, Rect& dst, const Rect& box) {
  // Written as !(x > 0) so that a NaN size is refused too. Whenever false is returned, src and dst
  // are unchanged.
  if (src.w <= 0 || src.h <= 0 || !(dst.width > 0) || !(dst.height > 0)) return false;
  if (!std::isfinite(dst.x) || !std::isfinite(dst.y) || !std::isfinite(dst.width) || !std::isfinite(dst.height)) return false;
  const float x0 = std::max(dst.xMin(), box.xMin()), x1 = std::min(dst.xMax(), box.xMax());
  const float y0 = std::max(dst.yMin(), box.yMin()), y1 = std::min(dst.yMax(), box.yMax());
  if (x1 <= x0 || y1 <= y0) return false;
  // Nothing to cut: both rectangles keep their exact values, with no rounding from the sums below.
  if (x0 == dst.xMin() && x1 == dst.xMax() && y0 == dst.yMin() && y1 == dst.yMax()) return true;
  // Source pixels per screen pixel, and the source span that covers [lo, hi] on screen.
  const float kx = static_cast<float>(src.w) / dst.width, ky = static_cast<float>(src.h) / dst.height;
  auto span = [](float lo, float hi, float origin, float k, int size, int& from, int& to) {
    // Rounds outwards to whole source pixels. Ten pixels drawn 40 wide from 0, cut to 10..25, give
    // k = 0.25 and pixels 2 to 7, so dst becomes 8..28.
    from = std::clamp(static_cast<int>(std::floor((lo - origin) * k)), 0, size - 1);
    // `from` is at most size - 1, so at least one pixel is kept and the clamp's bounds stay in
    // order.
    to = std::clamp(static_cast<int>(std::ceil((hi - origin) * k)), from + 1, size);
  };
  int sx0, sx1, sy0, sy1;
  span(x0, x1, dst.x, kx, src.w, sx0, sx1);
  span(y0, y1, dst.y, ky, src.h, sy0, sy1);
  const Rect whole = dst;
  const float fw = whole.width / static_cast<float>(src.w), fh = whole.height / static_cast<float>(src.h);
  dst = {whole.x + fw * static_cast<float>(sx0), whole.y + fh * static_cast<float>(sy0), fw * static_cast<float>(sx1 - sx0),
         fh * static_cast<float>(sy1 - sy0)};
  src = {src.x + sx0, src.y + sy0, sx1 - sx0, sy1 - sy0};
  return true;
}

void RenderClipped(SDL_Renderer* renderer, SDL_Texture* texture, const ClipVertex* vertices, int n, const Rect& box) {
  ClipVertex cut[MaxClippedVertices];
  const int m = ClipPolygon(vertices, n, box, cut);
  if (m < 3) return;
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(static_cast<int>(std::lround(v * 255)), 0, 255)); };
  SDL_Vertex v[MaxClippedVertices];
  for (int i = 0; i < m; ++i) {
    const ClipVertex& c = cut[i];
    // Overflowed placements (a scale of 1e30) draw nothing rather than hand SDL infinities.
    if (!std::isfinite(c.position.x) || !std::isfinite(c.position.y) || !std::isfinite(c.uv.x) || !std::isfinite(c.uv.y)) return;
    v[i] = SDL_Vertex{{c.position.x, c.position.y}, {byte(c.color.r), byte(c.color.g), byte(c.color.b), byte(c.color.a)}, {c.uv.x, c.uv.y}};
  }
  int indices[3 * (MaxClippedVertices - 2)];
  int k = 0;
  // A convex polygon stays convex when cut, so a fan from vertex 0 covers it: five vertices give
  // 0-1-2, 0-2-3 and 0-3-4.
  for (int i = 1; i + 1 < m; ++i) indices[k++] = 0, indices[k++] = i, indices[k++] = i + 1;
  if (texture) {
    // Modulation set by an earlier copy stays on the texture; the tint here comes from the vertex
    // colours.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_RenderGeometry(renderer, texture, v, m, indices, k);
}

}  // namespace engine::sdl
