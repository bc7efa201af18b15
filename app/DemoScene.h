#pragma once

namespace app {

// "Demo": coloured rectangles moving on tweens under a title, and a fountain of sparks; what the
// window shows until the game's own scenes exist.
class DemoScene {
 public:
  static constexpr const char* Name = "Demo";
  static void Register();
};

}  // namespace app
