#pragma once
#include "engine/ui/ITextMetrics.h"

namespace engine {

// Half the font size for narrow characters, the full size for wide ones (CJK, full-width forms,
// emoji); lines 1.2 times the size. Good enough to lay out without a font, and identical everywhere.
class DefaultTextMetrics : public ITextMetrics {
 public:
  float Advance(char32_t cp, float fontSize) const override;
  float LineHeight(float fontSize) const override { return fontSize * 1.2f; }
  float Ascent(float fontSize) const override { return fontSize * 0.95f; }

  static bool IsWide(char32_t cp);
};

}  // namespace engine
