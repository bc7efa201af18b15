#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

Affine2D LocalMatrix(const Transform* t) {
  Vector3 p = t->localPosition(), s = t->localScale();
  float angle = t->localEulerAngles().z;
  if (angle == 0) return {s.x, 0, 0, s.y, p.x, p.y, p.z};
  return Affine2D::TRS(p, angle, s);
}

// parentWorld * LocalMatrix(t), shorter when neither turns nor shears (the usual UI case).
Affine2D World(const Affine2D& p, const Transform* t) {
  Vector3 lp = t->localPosition(), s = t->localScale();
  if (t->localEulerAngles().z != 0 || p.b != 0 || p.c != 0) return p * LocalMatrix(t);
  return {p.a * s.x, 0, 0, p.d * s.y, p.a * lp.x + p.tx, p.d * lp.y + p.ty, p.tz + lp.z};
}

std::array<Vector3, 4> Corners(const Affine2D& m, const Rect& r) {
  return {m.MultiplyPoint({r.xMin(), r.yMin(), 0}), m.MultiplyPoint({r.xMin(), r.yMax(), 0}),
          m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMin(), 0})};
}

Rect Bounds(const std::array<Vector3, 4>& c) {
  if (c[0].x == c[1].x && c[0].y == c[3].y) {  // not turned: corners 0 and 2 are opposite
    float x0 = std::min(c[0].x, c[2].x), y0 = std::min(c[0].y, c[2].y);
    return {x0, y0, std::fabs(c[2].x - c[0].x), std::fabs(c[2].y - c[0].y)};
  }
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Bounds(Corners(m, r)), without the corners when m neither turns nor shears.
Rect WorldBounds(const Affine2D& m, const Rect& r) {
  if (m.b != 0 || m.c != 0) return Bounds(Corners(m, r));
  float x0 = m.a * r.xMin() + m.tx, x1 = m.a * r.xMax() + m.tx;
  float y0 = m.d * r.yMin() + m.ty, y1 = m.d * r.yMax() + m.ty;
  return {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

// Asks for every cache line of an object without waiting for them (the loop unrolls).
template <std::size_t Size>
void Prefetch(const void* p) {
  const char* at = static_cast<const char*>(p);
  for (std::size_t off = 0; off < Size; off += 64) __builtin_prefetch(at + off);
  __builtin_prefetch(at + Size - 1);
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool Inside(const Rect& r, Vector2 p) { return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax(); }

}  // namespace

std::array<Vector3, 4> CanvasElement::WorldCorners() const { return Corners(localToWorld, localRect); }

struct CanvasSystem::Walk {
  Canvas* root = nullptr;
  std::size_t batch = 0;
  float alpha = 1;
  bool blocks = true;
  bool clipped = false;
  Rect clip;
};

void CanvasSystem::Add(Canvas* c) {
  if (std::find(_canvases.begin(), _canvases.end(), c) == _canvases.end()) _canvases.push_back(c);
}

void CanvasSystem::Remove(Canvas* c) { std::erase(_canvases, c); }

void CanvasSystem::Rebuild() {
  ++_passCount;
  _elements.clear();
  _elementBatch.clear();
  _batches.clear();

  // Root canvases only: a nested one is reached through its root's tree. A copy, since placing a
  // canvas may enable or disable others.
  _roots.assign(_canvases.begin(), _canvases.end());
  for (Canvas* root : _roots) {
    if (std::find(_canvases.begin(), _canvases.end(), root) == _canvases.end()) continue;
    if (!root->isActiveAndEnabled() || !root->isRootCanvas()) continue;
    root->UpdatePlacement();
    GameObject* go = root->gameObject();
    Walk w;
    w.root = root;
    w.batch = _batches.size();
    CanvasBatch b;
    b.canvas = root;
    b.rootCanvas = root;
    b.overlay = root->eventCamera() == nullptr && root->renderMode() != Canvas::RenderMode::WorldSpace;
    b.sortingLayer = static_cast<int>(root->sortingLayer());
    b.sortingOrder = root->sortingOrder();
    _batches.push_back(b);
    Transform* parent = root->transform()->parent();
    Affine2D parentWorld = parent ? parent->localToWorldMatrix() : Affine2D{};
    auto* rt = RectTransform::Of(go);
    Visit(w, go, parentWorld, rt ? rt->ParentRect() : Rect{}, true);
  }

  // Batch order: overlay above camera canvases, then layer, then order; ties keep discovery order.
  // (std::sort with the index as the last key: stable_sort would want a buffer every pass.)
  _order.resize(_batches.size());
  for (std::size_t i = 0; i < _order.size(); ++i) _order[i] = i;
  std::sort(_order.begin(), _order.end(), [&](std::size_t x, std::size_t y) {
    const CanvasBatch &a = _batches[x], &b = _batches[y];
    if (a.overlay != b.overlay) return !a.overlay;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return x < y;
  });
  _rank.resize(_batches.size());
  for (std::size_t i = 0; i < _order.size(); ++i) _rank[_order[i]] = i;

  // Usually the elements already come grouped in batch order; regroup them only when not.
  // (With a single batch they are, and its range is all of them.)
  bool single = _batches.size() == 1;
  bool grouped = true;
  for (std::size_t i = 1; !single && i < _elementBatch.size() && grouped; ++i)
    grouped = _rank[_elementBatch[i - 1]] <= _rank[_elementBatch[i]];
  if (!grouped) {
    _index.resize(_elements.size());
    for (std::size_t i = 0; i < _index.size(); ++i) _index[i] = i;
    std::sort(_index.begin(), _index.end(), [&](std::size_t x, std::size_t y) {
      std::size_t rx = _rank[_elementBatch[x]], ry = _rank[_elementBatch[y]];
      return rx != ry ? rx < ry : x < y;
    });
    _scratch.clear();
    _batchScratch.clear();
    for (std::size_t i : _index) {
      _scratch.push_back(_elements[i]);
      _batchScratch.push_back(_elementBatch[i]);
    }
    _elements.swap(_scratch);
    _elementBatch.swap(_batchScratch);
  }
  _sortedBatches.clear();
  std::size_t at = 0;
  for (std::size_t bi : _order) {
    CanvasBatch b = _batches[bi];
    b.begin = at;
    if (single) at = _elements.size();
    while (at < _elements.size() && _elementBatch[at] == bi) ++at;
    b.end = at;
    _sortedBatches.push_back(b);
  }
  _batches.swap(_sortedBatches);
}

void CanvasSystem::Visit(const Walk& above, GameObject* go, const Affine2D& parentWorld, const Rect& parentRect,
                         bool isRoot) {
  if (!go->activeSelf()) return;
  RectTransform* rt = RectTransform::Of(go);
  Rect rect;
  if (rt) {
    if (!isRoot) rt->SyncWithParent(parentRect);
    if (VerticalLayoutGroup* layout = rt->layoutGroup()) layout->SetLayoutNow();
    rect = rt->RectIn(parentRect);
  }
  Affine2D world = World(parentWorld, go->transform());

  Walk w = above;  // what this object changes holds for its subtree only
  if (rt) {
    if (CanvasGroup* g = rt->canvasGroup()) {
      if (g->ignoreParentGroups()) {
        w.alpha = g->alpha();
        w.blocks = g->blocksRaycasts();
      } else {
        w.alpha *= g->alpha();
        w.blocks = w.blocks && g->blocksRaycasts();
      }
    }
    Canvas* nested = rt->canvas();
    if (!isRoot && nested && nested->overrideSorting()) {
      w.batch = _batches.size();
      CanvasBatch b;
      b.canvas = nested;
      b.rootCanvas = w.root;
      b.overlay = _batches[above.batch].overlay;
      b.sortingLayer = static_cast<int>(nested->sortingLayer());
      b.sortingOrder = nested->sortingOrder();
      _batches.push_back(b);
    }
    Graphic* g = rt->graphic();
    bool mask = rt->mask() != nullptr;
    if (g || mask) {
      Rect bounds = WorldBounds(world, rect);
      if (g) {
        _elementBatch.push_back(w.batch);
        _elements.emplace_back(g, w.root, world, rect, bounds, w.alpha, g->raycastTarget() && w.blocks, w.clipped,
                               w.clip);
      }
      if (mask) {
        w.clip = w.clipped ? Intersect(w.clip, bounds) : bounds;
        w.clipped = true;
      }
    }
  }

  // Children may be added or destroyed by nothing here, but guard the index anyway.
  const auto& children = go->children();
  // The walk waits on memory more than it computes: ask for the children's objects and
  // transforms all at once rather than one miss after another.
  for (const auto& child : children) {
    Prefetch<sizeof(GameObject)>(child.get());
    Prefetch<sizeof(RectTransform)>(child->transform());
  }
  for (std::size_t i = 0; i < children.size(); ++i) Visit(w, children[i].get(), world, rect, false);
}

void CanvasSystem::Raycast(Vector2 screen, std::vector<Hit>& out) const {
  for (std::size_t bi = _batches.size(); bi-- > 0;) {
    const CanvasBatch& b = _batches[bi];
    if (b.begin == b.end || !b.rootCanvas) continue;
    if (!Inside(b.rootCanvas->ScreenArea(), screen)) continue;
    Vector3 world = b.rootCanvas->ScreenToWorldPoint(screen);
    Vector2 p{world.x, world.y};
    for (std::size_t i = b.end; i-- > b.begin;) {
      const CanvasElement& e = _elements[i];
      if (!e.raycastable || !Inside(e.worldBounds, p)) continue;
      // Nothing to touch on a rect without area (zero size, or scaled to nothing as a window
      // that is about to pop in).
      if (e.worldBounds.width <= 0 || e.worldBounds.height <= 0) continue;
      if (e.clipped && !Inside(e.clipRect, p)) continue;
      Vector3 local = e.localToWorld.Inverse().MultiplyPoint(world);
      if (!Inside(e.localRect, {local.x, local.y})) continue;
      if (!e.graphic->IsRaycastLocationValid({local.x, local.y})) continue;
      out.push_back({&e, &b, world});
    }
  }
}

}  // namespace engine
