/*
 * Registers enabled cameras and converts points between world, viewport and screen, with y up in
 * all three. World to screen goes through the 0..1 viewport point and then scales by pixelRect;
 * the way back undoes the same steps in reverse order.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::main() {
  Engine* e = Engine::TryCurrent();
  if (!e) return nullptr;
  auto* registry = e->TryService<RenderRegistry>();
  if (!registry) return nullptr;
  // Between several tagged cameras the registry's order decides.
  for (Camera* c : registry->cameras())
    if (c->CompareTag(MainCameraTag)) return c;
  return registry->cameras().empty() ? nullptr : registry->cameras().front();
}

void Camera::OnEnable() { RenderRegistry::Current().Add(this); }
void Camera::OnDisable() { RenderRegistry::Current().Remove(this); }

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

// Adding 0.5 before the cast rounds to the nearest pixel: 719.6 becomes 720.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
  if (_aspect) return *_aspect;
  Rect p = pixelRect();
  // A viewport without height counts as square, which avoids a division by zero.
  return p.height > 0 ? p.width / p.height : 1.f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 eye = transform()->position();
  const float halfH = _orthographicSize, halfW = _orthographicSize * aspect();
  // Offset from the eye over the visible extent, moved so that the centre is 0.5: with size 640
  // and the eye at y 100, world y 420 gives 320 / 1280 + 0.5 = 0.75. A zero extent maps to the
  // centre.
  return {halfW != 0 ? (world.x - eye.x) / (2 * halfW) + 0.5f : 0.5f,
          halfH != 0 ? (world.y - eye.y) / (2 * halfH) + 0.5f : 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 eye = transform()->position();
  const float halfH = _orthographicSize, halfW = _orthographicSize * aspect();
  return {eye.x + (viewport.x - 0.5f) * 2 * halfW, eye.y + (viewport.y - 0.5f) * 2 * halfH, eye.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  const Rect p = pixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect p = pixelRect();
  return ViewportToWorldPoint({p.width != 0 ? (screen.x - p.x) / p.width : 0.5f,
                               p.height != 0 ? (screen.y - p.y) / p.height : 0.5f, screen.z});
}

}  // namespace engine
