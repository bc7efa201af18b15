/*
 * Rewrites the tail of a draw list so that its sprite quads gain glow, outline and flash copies,
 * as the material's values ask. Apply reads and clamps the values, builds the new tail in a
 * scratch list as behind copies, originals, then flash copies, and swaps it in from `first` on.
 * The helpers work on copies of a command, so what they don't change carries over from the
 * picture.
 */
#include "engine/render/MaterialLooks.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"

namespace engine {

// Keeps its capacity between calls, and being per thread it needs no lock.
thread_local std::vector<DrawCommand> MaterialLooks::_scratch;

namespace {

struct Ids {
  int glow = Material::PropertyToID(MaterialLooks::Glow);
  int outline = Material::PropertyToID(MaterialLooks::OutlineKeyword);
  int outlineColor = Material::PropertyToID(MaterialLooks::OutlineColor);
  int distort = Material::PropertyToID(MaterialLooks::OutlineDistortAmount);
  int distortSpeed = Material::PropertyToID(MaterialLooks::OutlineDistortTexYSpeed);
  int hit = Material::PropertyToID(MaterialLooks::HitEffectBlend);
  int brightness = Material::PropertyToID(MaterialLooks::Brightness);
};
const Ids& PropertyIds() {
  static const Ids ids;
  return ids;
}

// Leaving out silhouettes and additive quads keeps light and earlier looks from getting looks of
// their own.
bool Takes(const DrawCommand& c) {
  return c.kind == DrawCommand::Kind::Quad && c.sprite && !c.silhouette && !c.additive;
}

DrawCommand Silhouette(const DrawCommand& c, Color color) {
  DrawCommand s = c;
  s.silhouette = true;
  // The picture's own alpha scales the look, so a half-faded picture has a half-faded outline.
  s.color = Color(color.r, color.g, color.b, color.a * c.color.a);
  return s;
}

DrawCommand Moved(DrawCommand c, Vector2 by) {
  for (Vector2& p : c.corners) p = {p.x + by.x, p.y + by.y};
  return c;
}

// Scales about the mean of the corners, which also holds for turned quads. Corners at x 0 and 100
// with factor 1.08 go to -4 and 104.
DrawCommand Grown(DrawCommand c, float factor) {
  Vector2 centre{0, 0};
  for (const Vector2& p : c.corners) centre = {centre.x + p.x / 4, centre.y + p.y / 4};
  for (Vector2& p : c.corners) p = {centre.x + (p.x - centre.x) * factor, centre.y + (p.y - centre.y) * factor};
  return c;
}

}  // namespace

void MaterialLooks::Apply(DrawList& list, size_t first, const Material& material, double time) {
  if (first >= list.commands.size()) return;
  const Ids& ids = PropertyIds();
  const float glow = std::clamp(material.GetFloat(ids.glow), 0.f, 1.f);
  const bool outline = material.IsKeywordEnabled(ids.outline);
  // A blend of 0.02 gives 0.4, and 0.05 or more gives 1.
  const float hit = std::clamp(material.GetFloat(ids.hit) / FullHitBlend, 0.f, 1.f);
  const float brightness = std::clamp(material.GetFloat(ids.brightness), 0.f, 1.f);
  if (glow <= 0 && !outline && hit <= 0 && brightness <= 0) return;

  const Color outlineColor =
      material.HasProperty(ids.outlineColor) ? material.GetColor(ids.outlineColor) : Color(1, 0.82f, 0.25f, 1);
  // The ripple: the outline's width breathes with the distortion, its speed sets the pace.
  const float distort = std::fabs(material.GetFloat(ids.distort));
  const float speed = material.GetFloat(ids.distortSpeed);
  const float ripple = distort > 0 ? static_cast<float>(std::sin(time * (2 + 40 * std::fabs(speed)))) : 0.f;
  // With distort 0.1 the base width is 5.4 and the ripple adds -2 to 2, so it swings between 3.4
  // and 7.4. The width can't turn negative, as its lowest point is 3 + 4 * distort.
  const float width = OutlineWidth * (1 + 8 * distort) + ripple * 20 * distort;
  const float flash = std::max(hit, brightness);

  std::vector<DrawCommand>& out = _scratch;
  out.clear();
  for (size_t k = first; k < list.commands.size(); ++k) {
    const DrawCommand& c = list.commands[k];
    if (!Takes(c)) continue;
    if (glow > 0) {
      out.push_back(Grown(Silhouette(c, Color(1, 0.97f, 0.8f, 0.55f * glow)), 1.08f));
      out.push_back(Grown(Silhouette(c, Color(1, 0.97f, 0.8f, 0.35f * glow)), 1.16f));
    }
    if (outline) {
      // About 1/√2, so the diagonal copies move as far as the straight ones.
      static constexpr float r = 0.7071f;
      const Vector2 dirs[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {r, r}, {-r, r}, {r, -r}, {-r, -r}};
      for (const Vector2& d : dirs) out.push_back(Moved(Silhouette(c, outlineColor), {d.x * width, d.y * width}));
    }
  }
  // The behind copies of the whole range come before its first original, so one quad's glow can't
  // cover a neighbouring quad of the same picture.
  const size_t behind = out.size();
  out.insert(out.end(), list.commands.begin() + static_cast<std::ptrdiff_t>(first), list.commands.end());
  if (flash > 0) {
    for (size_t k = first; k < list.commands.size(); ++k)
      if (Takes(list.commands[k])) out.push_back(Silhouette(list.commands[k], Color(1, 1, 1, flash)));
  }
  if (out.size() == list.commands.size() - first && behind == 0) return;
  list.commands.resize(first);
  list.commands.insert(list.commands.end(), out.begin(), out.end());
}

}  // namespace engine
