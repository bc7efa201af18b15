/*
 * Tests whether a point lies in a collider's shape and whether two shapes meet, working on
 * world-space snapshots. Overlap rejects on bounds first, then picks a test by the pair of kinds:
 * distance between centres, separating axes, or a circle against a quad's inside and edges.
 * Touching counts as contact. Enabling a collider adds it to the trigger system and disabling
 * takes it out.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/TriggerSystem.h"

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The point is inside when no two edges see it on opposite sides, so either winding works; a cross
// product of 0 (on the edge's line) rules nothing out.
bool PolygonContains(const std::array<Vector2, 4>& p, Vector2 q) {
  bool pos = false, neg = false;
  for (size_t i = 0; i < 4; ++i) {
    float c = Cross(p[(i + 1) % 4] - p[i], q - p[i]);
    if (c > 0) pos = true;
    if (c < 0) neg = true;
    if (pos && neg) return false;
  }
  return true;
}

float SegmentDistanceSq(Vector2 a, Vector2 b, Vector2 p) {
  Vector2 ab = b - a;
  float len = ab.sqrMagnitude();
  // Clamping keeps the nearest point on the segment. A zero-length edge would divide by zero, so
  // it is measured from a.
  float t = len > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len, 0.f, 1.f) : 0.f;
  return (a + ab * t - p).sqrMagnitude();
}

// Separating axes of two convex quads: the edge normals of both.
bool PolygonsOverlap(const std::array<Vector2, 4>& a, const std::array<Vector2, 4>& b) {
  for (const auto* poly : {&a, &b}) {
    for (size_t i = 0; i < 4; ++i) {
      Vector2 e = (*poly)[(i + 1) % 4] - (*poly)[i];
      Vector2 n{-e.y, e.x};
      // A zero-length edge gives no direction to separate along.
      if (n.sqrMagnitude() == 0) continue;
      float amin = 1e30f, amax = -1e30f, bmin = 1e30f, bmax = -1e30f;
      for (auto& p : a) amin = std::min(amin, Vector2::Dot(p, n)), amax = std::max(amax, Vector2::Dot(p, n));
      for (auto& p : b) bmin = std::min(bmin, Vector2::Dot(p, n)), bmax = std::max(bmax, Vector2::Dot(p, n));
      if (amax < bmin || bmax < amin) return false;
    }
  }
  return true;
}

bool BoundsOverlap(const Rect& a, const Rect& b) {
  return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

}  // namespace

bool WorldShape2D::Contains(Vector2 p) const {
  if (kind == Kind::Circle) return (p - center).sqrMagnitude() <= radius * radius;
  return PolygonContains(points, p);
}

bool WorldShape2D::Overlap(const WorldShape2D& a, const WorldShape2D& b) {
  if (!BoundsOverlap(a.bounds, b.bounds)) return false;
  if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
    float r = a.radius + b.radius;
    return (a.center - b.center).sqrMagnitude() <= r * r;
  }
  if (a.kind == Kind::Polygon && b.kind == Kind::Polygon) return PolygonsOverlap(a.points, b.points);
  const WorldShape2D& c = a.kind == Kind::Circle ? a : b;
  const WorldShape2D& p = a.kind == Kind::Circle ? b : a;
  // The edge distances alone would miss a small circle lying wholly inside the quad.
  if (PolygonContains(p.points, c.center)) return true;
  float r2 = c.radius * c.radius;
  for (size_t i = 0; i < 4; ++i)
    if (SegmentDistanceSq(p.points[i], p.points[(i + 1) % 4], c.center) <= r2) return true;
  return false;
}

// The registration id is not copied; it stays 0, so Add accepts the copy as a new collider.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), _isTrigger(other._isTrigger), _offset(other._offset) {}

void Collider2D::OnEnable() { TriggerSystem::Current().Add(this); }

void Collider2D::OnDisable() {
  if (Engine* e = Engine::TryCurrent())
    if (auto* s = e->TryService<TriggerSystem>()) s->Remove(this);
}

}  // namespace engine
