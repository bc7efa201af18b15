/*
 * Maps screen pixels to world points and on into a rect's local space, and world points back to
 * pixels. The containment test and the optional-returning overload both go through the local-point
 * conversion, which itself starts from the world-point one, so a null rect fails in one place and
 * the failure is passed up. On failure the output parameter is left unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector3& worldPoint) {
  if (!rect) return false;
  if (!camera) {
    // Without a camera, world x, y are screen pixels already; only the depth comes from the rect.
    worldPoint = {screen.x, screen.y, rect->position().z};
    return true;
  }
  // The cameras are orthographic and look along z: every depth maps the screen point to the same x, y.
  Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  worldPoint = {w.x, w.y, rect->position().z};
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  // InverseTransformPoint works from the stored local positions, so those of the rect and its
  // ancestors are brought up to date first.
  const_cast<RectTransform*>(rect)->ForceUpdateRectTransforms();
  Vector3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
  Rect r = rect->rect();
  // Points exactly on an edge count as inside, so two touching rects both contain their shared
  // border.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPoint(const RectTransform* rect, Vector2 screen) {
  if (!rect) return std::nullopt;
  // A rect under no canvas is treated like one on an overlay canvas: the camera is null.
  Canvas* canvas = Canvas::FindFor(rect->gameObject());
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, canvas ? canvas->eventCamera() : nullptr, local))
    return std::nullopt;
  return local;
}

}  // namespace engine
