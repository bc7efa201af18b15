/*
 * Turns an image's settings into triangles in the graphic's local space. GetDrawingRect first
 * settles the area, then BuildMesh covers it with up to nine patches, one quad or a radial fan,
 * depending on type and fill. Nothing is cached, so a changed setting shows up in the next mesh
 * that is built.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// p0 is the bottom-left corner and p1 the top-right; the two triangles share the diagonal between
// them and both run clockwise with y up.
void Quad(std::vector<UiVertex>& out, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1) {
  UiVertex bl{{p0.x, p0.y}, {uv0.x, uv0.y}}, tl{{p0.x, p1.y}, {uv0.x, uv1.y}};
  UiVertex tr{{p1.x, p1.y}, {uv1.x, uv1.y}}, br{{p1.x, p0.y}, {uv1.x, uv0.y}};
  out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

// A point on the border of the square [-1, 1]² in the direction of `angle` (radians).
Vector2 OnSquare(float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  // Dividing by the larger part pushes the point out to the border: 45° gives (0.71, 0.71) / 0.71
  // = (1, 1). The divisor can't be zero, as sine and cosine never vanish together.
  float m = std::max(std::fabs(c), std::fabs(s));
  return {c / m, s / m};
}

}  // namespace

void Image::SetNativeSize() {
  auto* rt = rectTransform();
  if (!_sprite || !rt) return;
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({static_cast<float>(_sprite->width()), static_cast<float>(_sprite->height())});
}

Rect Image::GetDrawingRect() const {
  auto* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  if (!_preserveAspect || !_sprite || _sprite->width() <= 0 || _sprite->height() <= 0 || r.width <= 0 ||
      r.height <= 0)
    return r;
  Vector2 pivot = rt->pivot();
  float spriteRatio = static_cast<float>(_sprite->width()) / static_cast<float>(_sprite->height());
  float rectRatio = r.width / r.height;
  // A 200x100 sprite in a 100x100 rect has ratio 2 against 1, so the height becomes 50; with
  // pivot.y 0.5 the spare 50 moves the bottom up by 25.
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

std::vector<UiVertex> Image::BuildMesh() const {
  std::vector<UiVertex> out;
  BuildMesh(out);
  return out;
}

void Image::BuildMesh(std::vector<UiVertex>& out) const {
  // Cleared before the early returns, so an empty rect or zero fill leaves no old triangles
  // behind.
  out.clear();
  Rect r = GetDrawingRect();
  Vector2 p0{r.xMin(), r.yMin()}, p1{r.xMax(), r.yMax()};
  if (r.width <= 0 || r.height <= 0) return;

  if (_type == Type::Sliced && _sprite) {
    Vector4 b = _sprite->border();  // left, bottom, right, top, in pixels
    if (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0) {
      float sw = static_cast<float>(std::max(1, _sprite->width())), sh = static_cast<float>(std::max(1, _sprite->height()));
      // Borders wider than the rect shrink together so the corners still meet.
      float kx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.f;
      float ky = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.f;
      // With borders of 30 and 30 in a rect 40 wide, kx is 2/3: both inner edges land at 20 and
      // the empty middle column is skipped below.
      float xs[4] = {p0.x, p0.x + b.x * kx, p1.x - b.z * kx, p1.x};
      float ys[4] = {p0.y, p0.y + b.y * ky, p1.y - b.w * ky, p1.y};
      // Texture cuts use the unshrunk borders, so a shrunk corner shows its whole picture,
      // squeezed.
      float us[4] = {0, b.x / sw, 1 - b.z / sw, 1};
      float vs[4] = {0, b.y / sh, 1 - b.w / sh, 1};
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
          if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
          Quad(out, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
      return;
    }
  }

  // A sliced image without a sprite or borders also ends up here, as one stretched quad.
  if (_type != Type::Filled) {
    Quad(out, p0, p1, {0, 0}, {1, 1});
    return;
  }

  float amount = _fillAmount;
  if (amount <= 0) return;
  // Position and texture are cut by the same share, so the picture is uncovered, not squeezed:
  // 0.25 from the right draws the last quarter with u from 0.75 to 1.
  if (_fillMethod == FillMethod::Horizontal) {
    if (_fillOrigin == static_cast<int>(OriginHorizontal::Right))
      Quad(out, {p1.x - r.width * amount, p0.y}, p1, {1 - amount, 0}, {1, 1});
    else
      Quad(out, p0, {p0.x + r.width * amount, p1.y}, {0, 0}, {amount, 1});
    return;
  }
  if (_fillMethod == FillMethod::Vertical) {
    if (_fillOrigin == static_cast<int>(OriginVertical::Top))
      Quad(out, {p0.x, p1.y - r.height * amount}, p1, {0, 1 - amount}, {1, 1});
    else
      Quad(out, p0, {p1.x, p0.y + r.height * amount}, {0, 0}, {1, amount});
    return;
  }

  // Radial 360: a fan from the centre, swept in the sprite's square texture space.
  constexpr float kPi = 3.14159265358979f;
  static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  int origin = std::clamp(_fillOrigin, 0, 3);
  float start = kStart[origin];
  // Angles grow counter-clockwise, hence the minus. From the bottom, a clockwise 0.25 runs from
  // -90° to -180° and passes the corner at -135°.
  float sweep = amount * 2 * kPi * (_fillClockwise ? -1.f : 1.f);
  // The start, the corners of the square inside the sweep (odd multiples of 45°, at most four in
  // a full turn), the end.
  float angles[8];
  std::size_t n = 0;
  angles[n++] = start;
  for (int k = -8; k <= 8 && n < 6; ++k) {
    float corner = kPi / 4 + static_cast<float>(k) * kPi / 2;
    // Dividing by the signed sweep gives progress from 0 to 1 in either direction. Corners need
    // their own vertex, or a triangle's outer edge would cut them off.
    float d = (corner - start) / sweep;
    if (d > 0 && d < 1) angles[n++] = corner;
  }
  // At most five corners: an insertion sort (std::sort here trips a false array-bounds warning).
  auto along = [&](float a) { return (a - start) / sweep; };
  // The loop above finds corners by rising angle, which is backwards for a clockwise sweep. The
  // start stays at index 0, and the end is added only after sorting.
  for (std::size_t i = 2; i < n; ++i)
    for (std::size_t j = i; j > 1 && along(angles[j]) < along(angles[j - 1]); --j) std::swap(angles[j], angles[j - 1]);
  angles[n++] = start + sweep;
  auto toLocal = [&](Vector2 sq) {
    Vector2 uv{(sq.x + 1) / 2, (sq.y + 1) / 2};
    return UiVertex{{p0.x + uv.x * r.width, p0.y + uv.y * r.height}, uv};
  };
  UiVertex centre = toLocal({0, 0});
  for (std::size_t i = 0; i + 1 < n; ++i) {
    out.push_back(centre);
    out.push_back(toLocal(OnSquare(angles[i])));
    out.push_back(toLocal(OnSquare(angles[i + 1])));
  }
}

}  // namespace engine
