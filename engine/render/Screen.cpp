/*
 * Static access to the current run's screen size and safe area, held in one engine service.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

Screen& Screen::Current() { return Engine::Current().Service<Screen>(); }

int Screen::width() { return Current()._width; }
int Screen::height() { return Current()._height; }
Rect Screen::safeArea() { return Current()._safeArea; }

void Screen::SetResolution(int width, int height) {
  Screen& s = Current();
  // At least one pixel each way, so 0 x -5 becomes 1 x 1.
  s._width = std::max(1, width);
  s._height = std::max(1, height);
  s._safeArea = {0, 0, static_cast<float>(s._width), static_cast<float>(s._height)};
}

void Screen::SetSafeArea(Rect area) { Current()._safeArea = area; }

}  // namespace engine
