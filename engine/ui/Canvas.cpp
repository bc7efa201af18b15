/*
 * Ties a canvas to its RectTransform and the CanvasSystem while it is enabled, and fits a root
 * screen-space canvas to its screen area. Nesting is not stored: each query walks up the parents,
 * and the camera and point conversions then go by the root's mode, camera and plane distance.
 * UpdatePlacement writes the rect and _scaleFactor together, so both are as old as the last
 * placement.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::SetWorldCamera(Camera* c) { _worldCamera = c; }

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::Awake() {
  if (gameObject() && !rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  if (auto* rt = rectTransform()) rt->Attach(this);
  CanvasSystem::Current().Add(this);
  UpdatePlacement();
}

void Canvas::OnDisable() {
  if (auto* rt = rectTransform()) rt->Detach(this);
  // The engine or the service may be absent here; then there is no list to leave.
  if (Engine* e = Engine::TryCurrent())
    if (auto* system = e->TryService<CanvasSystem>()) system->Remove(this);
}

Canvas* Canvas::FindFor(const GameObject* go) {
  // A canvas is found through the RectTransform it attached to in OnEnable, so a disabled one is
  // passed over.
  for (const GameObject* g = go; g; g = g->parent())
    if (auto* rt = RectTransform::Of(g); rt && rt->canvas()) return rt->canvas();
  return nullptr;
}

bool Canvas::isRootCanvas() const {
  GameObject* go = gameObject();
  return !go || !FindFor(go->parent());
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // Each step starts at the parent of the last canvas found; starting at its own object would find
  // the same canvas again and never end.
  for (Canvas* c = root; c; c = c->gameObject() ? FindFor(c->gameObject()->parent()) : nullptr) root = c;
  return root;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->_renderMode) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->_worldCamera.get();
    case RenderMode::WorldSpace: return root->_worldCamera ? root->_worldCamera.get() : Camera::main();
  }
  return nullptr;
}

Rect Canvas::ScreenArea() const {
  if (Camera* cam = eventCamera()) return cam->pixelRect();
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
  const Canvas* root = rootCanvas();
  Camera* cam = eventCamera();
  if (!cam) return {screen.x, screen.y, 0};
  float z = 0;
  if (root->_renderMode == RenderMode::ScreenSpaceCamera) z = root->_planeDistance;
  else if (auto* rt = root->rectTransform()) z = rt->position().z - cam->transform()->position().z;
  return cam->ScreenToWorldPoint({screen.x, screen.y, z});
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
  Camera* cam = eventCamera();
  if (!cam) return {world.x, world.y};
  Vector3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

void Canvas::UpdatePlacement() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas() || _renderMode == RenderMode::WorldSpace) {
    _scaleFactor = 1;
    return;
  }
  Camera* cam = _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.get() : nullptr;
  Rect area = cam ? cam->pixelRect()
                  : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  float rx = _referenceResolution.x > 0 ? _referenceResolution.x : 1;
  float ry = _referenceResolution.y > 0 ? _referenceResolution.y : 1;
  // The smaller ratio makes the whole design frame fit. An area of 1080 x 2400 gives min(1.5,
  // 1.875) = 1.5, and so a canvas of 720 x 1600.
  float scale = std::min(area.width / rx, area.height / ry);
  // The negated test catches NaN as well as zero, and the divisions below need a non-zero scale.
  if (!(scale > 0)) scale = 1;
  _scaleFactor = scale;
  Vector2 size{area.width / scale, area.height / scale};

  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);

  Vector3 centre;
  float worldScale;
  if (cam) {
    Vector3 camPos = cam->transform()->position();
    Vector3 c = cam->ScreenToWorldPoint({area.x + area.width / 2, area.y + area.height / 2, _planeDistance});
    centre = {c.x, c.y, camPos.z + _planeDistance};
    // Makes the canvas height span the camera's view: with orthographicSize 5 and a height of
    // 1600, one unit is 10 / 1600 = 0.00625 world units.
    worldScale = size.y > 0 ? 2 * cam->orthographicSize() / size.y : 1;
  } else {
    centre = {area.x + area.width / 2, area.y + area.height / 2, 0};
    worldScale = scale;
  }
  rt->SetEulerAngles({0, 0, 0});
  rt->SetPosition(centre);
  // The parent's scale is divided out so that the world scale comes out as computed: 1.5 under a
  // parent scaled by 2 needs a local 0.75.
  Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
  auto div = [](float a, float b) { return b != 0 ? a / b : a; };
  rt->SetLocalScale({div(worldScale, parentScale.x), div(worldScale, parentScale.y), 1});
}

void Canvas::ForceUpdateCanvases() { CanvasSystem::Current().Rebuild(); }

}  // namespace engine
