#pragma once
#include "engine/core/Math.h"

namespace engine {

// The raw pointer and keyboard state of the current run, as of this frame's input phase (the
// mouse is the finger: one pointer, touch count 0 or 1).
class Input {
 public:
  static int touchCount();
  // Button 0 is the primary button (the finger); other buttons are never held.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Screen pixels, origin bottom-left.
  static Vector2 mousePosition();
  // A key or the pointer went down this frame.
  static bool anyKeyDown();
};

}  // namespace engine
