#pragma once
#include "engine/core/Engine.h"

namespace engine {

// How wide characters are and how tall lines are, for laying out labels. The front end installs
// one that measures its font (Engine::SetService<ITextMetrics>); without one, a fixed
// deterministic table is used, so layout works headless and in tests.
class ITextMetrics : public EngineService {
 public:
  // Horizontal advance of a character at a font size, in canvas units.
  virtual float Advance(char32_t cp, float fontSize) const = 0;
  // Distance between the baselines of two lines.
  virtual float LineHeight(float fontSize) const = 0;
  // Height of the line above the baseline.
  virtual float Ascent(float fontSize) const = 0;

  // The installed metrics of the current engine, or the default ones.
  static const ITextMetrics& Current();
};

}  // namespace engine
