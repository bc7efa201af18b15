#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Graphic;
class Collider2D;
class Canvas;
class Camera;

// What a pointer ray found: a UI graphic (on a canvas) or a world collider.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;      // a UI hit
  Collider2D* collider = nullptr;  // a world hit
  Canvas* canvas = nullptr;        // the root canvas of a UI hit
  Camera* camera = nullptr;        // the camera the ray went through (null for an overlay)
  Vector3 worldPosition;
  Vector2 screenPosition;
  bool isValid() const { return gameObject != nullptr; }
};

// The pointer as an event handler sees it. Object pointers are valid during the call only.
struct PointerEventData {
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 delta;          // since the previous pointer sample
  Vector2 pressPosition;  // where the current press began
  InputButton button = InputButton::Left;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  GameObject* pointerEnter = nullptr;     // what the pointer is over
  GameObject* pointerPress = nullptr;     // what took the press
  GameObject* rawPointerPress = nullptr;  // what the press ray hit
  GameObject* pointerDrag = nullptr;      // what is being dragged
  bool eligibleForClick = false;
  bool dragging = false;
  // A drag handler may clear it in OnInitializePotentialDrag to drag from the first movement.
  bool useDragThreshold = true;
  int clickCount = 0;
};

}  // namespace engine
