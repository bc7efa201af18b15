#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

// The pixel size of what the game draws into, for the current run. The front end sets it from
// the window (the letterboxed 9:16 area inside it); tests set it directly. Until set it is the
// 720 x 1280 design frame. Coordinates on the screen follow the engine convention: pixels, origin
// at the bottom-left corner, y up.
class Screen : public EngineService {
 public:
  static constexpr int DesignWidth = 720;
  static constexpr int DesignHeight = 1280;

  static int width();
  static int height();
  // The part of the screen not covered by notches and rounded corners; the whole screen on desktop.
  static Rect safeArea();

  // Also resets the safe area to the whole screen.
  static void SetResolution(int width, int height);
  static void SetSafeArea(Rect area);

 private:
  static Screen& Current();
  int _width = DesignWidth;
  int _height = DesignHeight;
  Rect _safeArea{0, 0, DesignWidth, DesignHeight};
};

}  // namespace engine
