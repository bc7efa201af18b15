#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"

namespace engine {

class Camera;
class GameObject;
class RectTransform;

// The root of a tree of UI graphics. A root canvas in a screen-space mode sizes and places its own
// RectTransform each canvas pass: the design frame (referenceResolution, 720 x 1280) is scaled to
// fit the screen area (the camera's viewport in ScreenSpaceCamera mode, else the whole screen)
// and the canvas grows along the other axis, so on a narrow screen it is 720 wide and taller than
// 1280, on a wide one 1280 tall and wider than 720. In ScreenSpaceCamera mode the canvas lies in
// front of its camera, spanning exactly the camera's view, so one canvas unit is one world unit
// when the camera shows 1280 units of height; without a camera it behaves as ScreenSpaceOverlay,
// where world units are screen pixels. A WorldSpace canvas keeps the rect it is given.
//
// A canvas below another is nested: it draws in its parent's order, unless overrideSorting, which
// gives it its own sortingLayer/sortingOrder. Between canvases, the higher (layer, order) is drawn
// later and is hit first; overlay canvases are above camera ones.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

  Canvas() = default;
  Canvas(const Canvas&) = default;

  RenderMode renderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode m) { _renderMode = m; }
  Camera* worldCamera() const { return _worldCamera.get(); }
  void SetWorldCamera(Camera* c);
  float planeDistance() const { return _planeDistance; }
  void SetPlaneDistance(float d) { _planeDistance = d; }

  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  SortingLayer sortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
  std::string_view sortingLayerName() const { return SortingLayerName(_sortingLayer); }
  // An unknown name falls back to Default.
  void SetSortingLayerName(std::string_view name) { _sortingLayer = SortingLayerFromName(name).value_or(SortingLayer::Default); }
  bool overrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool on) { _overrideSorting = on; }

  Vector2 referenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 r) { _referenceResolution = r; }
  // Screen pixels per canvas unit (root screen-space canvases; 1 otherwise), as of the last placement.
  float scaleFactor() const { return _scaleFactor; }

  RectTransform* rectTransform() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The camera that shows this canvas and turns screen points into its plane: the root's
  // worldCamera in ScreenSpaceCamera mode, worldCamera (else the main camera) in WorldSpace mode,
  // null for an overlay.
  Camera* eventCamera() const;
  // Screen pixel (origin bottom-left) to a point on the canvas plane in world space, and back.
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(Vector3 world) const;
  // The screen pixels this canvas covers rays in (a camera canvas: its camera's viewport).
  Rect ScreenArea() const;

  // Sizes and places a root screen-space canvas now (the canvas pass does it every frame).
  void UpdatePlacement();

  // The nearest enabled canvas on `go` or above it.
  static Canvas* FindFor(const GameObject* go);
  // Runs the canvas pass now: placements, layout groups, rect positions, draw order.
  static void ForceUpdateCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode _renderMode = RenderMode::ScreenSpaceCamera;
  Ref<Camera> _worldCamera;
  float _planeDistance = 100;
  int _sortingOrder = 0;
  SortingLayer _sortingLayer = SortingLayer::Default;
  bool _overrideSorting = false;
  Vector2 _referenceResolution{720, 1280};
  float _scaleFactor = 1;
};

}  // namespace engine
