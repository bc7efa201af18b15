#pragma once
#include <memory>
#include <unordered_map>

#include "engine/ui/ITextMetrics.h"

namespace engine::sdl {

class SdlFontSet;

// Label layout measured with the real font: glyph advances and line metrics read at one reference
// size and scaled, so a layout does not depend on the size the text is finally drawn at.
class SdlTextMetrics : public ITextMetrics {
 public:
  static constexpr int ReferenceSize = 64;

  explicit SdlTextMetrics(std::shared_ptr<SdlFontSet> fonts);

  float Advance(char32_t cp, float fontSize) const override;
  float LineHeight(float fontSize) const override { return _lineSkip * fontSize; }
  float Ascent(float fontSize) const override { return _ascent * fontSize; }

 private:
  std::shared_ptr<SdlFontSet> _fonts;
  float _lineSkip = 1.2f;  // per unit of font size
  float _ascent = 0.9f;
  mutable std::unordered_map<char32_t, float> _advances;
};

}  // namespace engine::sdl
