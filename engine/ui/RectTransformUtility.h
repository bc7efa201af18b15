#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels (origin bottom-left) and UI rects.
class RectTransformUtility {
 public:
  // The point of `rect`'s plane under a screen point, in its local space. `camera` is the camera
  // of the rect's canvas (null for an overlay canvas).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                 Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                 Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera);
  // A world point to screen pixels through `camera` (null: the world is already screen pixels).
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);

  // The same, with the camera of the rect's own canvas.
  static std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform* rect, Vector2 screen);
};

}  // namespace engine
