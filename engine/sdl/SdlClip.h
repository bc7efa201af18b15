#pragma once
#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// What the drawer hands SDL is cut to the target first: SDL's software renderer allocates
// scratch surfaces as large as the destination it is given, whatever part of it shows.

struct ClipVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

// Most a convex polygon clipped to a box can have: one more corner per side of the box.
constexpr int MaxClippedVertices = 8 + 4;

// Cuts a convex polygon of n (<= 8) vertices to an axis-aligned box, interpolating uv and colour
// along the cut edges. Returns the vertex count written to `out` (0 when nothing is inside).
int ClipPolygon(const ClipVertex* in, int n, const Rect& box, ClipVertex* out);

struct IntRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Cuts a copy of `src` (texture pixels) onto `dst` (screen pixels, upright) to the box. The cut
// falls on whole source pixels, so what shows is placed exactly as the uncut copy would place it
// (the kept part may reach past the box by less than one source pixel; the renderer clips that).
// False when nothing of the copy is inside the box.
bool ClipCopy(IntRect& src, Rect& dst, const Rect& box);

// Draws a convex polygon (textured when `texture` is set; vertex colours tint it) cut to the box.
void RenderClipped(SDL_Renderer* renderer, SDL_Texture* texture, const ClipVertex* vertices, int n, const Rect& box);

// Whether a screen rect lies wholly inside the box.
inline bool Inside(const Rect& r, const Rect& box) {
  return r.xMin() >= box.xMin() && r.yMin() >= box.yMin() && r.xMax() <= box.xMax() && r.yMax() <= box.yMax();
}

}  // namespace engine::sdl
