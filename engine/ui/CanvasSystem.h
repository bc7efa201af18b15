#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;

// A graphic as the last canvas pass found it: where it is, how it is tinted and clipped, and
// whether it takes rays.
struct CanvasElement {
  Graphic* graphic = nullptr;
  Canvas* rootCanvas = nullptr;
  Affine2D localToWorld;   // the graphic's local space to world
  Rect localRect;          // its RectTransform's rect
  Rect worldBounds;        // axis-aligned box around the rect's world corners
  float alpha = 1;         // product of the canvas groups above (and on) it
  bool raycastable = false;  // raycastTarget on, and no canvas group above blocks rays
  bool clipped = false;    // a Mask above it clips it to clipRect (world space, axis-aligned)
  Rect clipRect;

  // Bottom-left, top-left, top-right, bottom-right, in world space.
  std::array<Vector3, 4> WorldCorners() const;
};

// A run of elements drawn together under one canvas's sorting (a root canvas, or a nested one
// with overrideSorting), back to front.
struct CanvasBatch {
  Canvas* canvas = nullptr;      // the canvas whose sorting applies
  Canvas* rootCanvas = nullptr;  // whose camera (or overlay) shows it
  bool overlay = false;          // no camera: drawn above every camera
  int sortingLayer = 0;
  int sortingOrder = 0;
  std::size_t begin = 0, end = 0;  // range in elements()
};

// The enabled canvases of the run and the canvas pass over them. The pass places root canvases,
// applies layout groups, brings every RectTransform's position in line with its layout values,
// and lists the graphics in draw order: batches sorted by (overlay, layer, order), then hierarchy
// order inside each (later drawn = on top). Pointer rays and the renderer both read that list;
// the event system runs the pass before it dispatches, the renderer before it draws.
class CanvasSystem : public EngineService {
 public:
  static CanvasSystem& Current() { return Engine::Current().Service<CanvasSystem>(); }

  void Add(Canvas* c);
  void Remove(Canvas* c);
  const std::vector<Canvas*>& canvases() const { return _canvases; }

  void Rebuild();
  const std::vector<CanvasElement>& elements() const { return _elements; }
  const std::vector<CanvasBatch>& batches() const { return _batches; }
  // How many passes have run; a pass number stamps what it computed.
  uint64_t passCount() const { return _passCount; }

  struct Hit {
    const CanvasElement* element;
    const CanvasBatch* batch;
    Vector3 worldPosition;
  };
  // Graphics under a screen point (pixels, origin bottom-left) that take rays, topmost first, as
  // of the last pass.
  void Raycast(Vector2 screen, std::vector<Hit>& out) const;

 private:
  struct Walk;
  void Visit(const Walk& above, GameObject* go, const Affine2D& parentWorld, const Rect& parentRect, bool isRoot);

  std::vector<Canvas*> _canvases;  // in the order they were enabled
  std::vector<CanvasElement> _elements;
  std::vector<CanvasBatch> _batches;
  std::vector<std::size_t> _elementBatch;  // batch of each element, in visiting order
  uint64_t _passCount = 0;

  // Kept between passes so that a steady screen is laid out without allocating.
  std::vector<Canvas*> _roots;
  std::vector<std::size_t> _order, _rank, _index, _batchScratch;
  std::vector<CanvasElement> _scratch;
  std::vector<CanvasBatch> _sortedBatches;
};

}  // namespace engine
