/*
 * Estimates character widths from code point ranges alone, and serves as the fallback when no
 * ITextMetrics service is registered.
 */
#include "engine/ui/DefaultTextMetrics.h"

namespace engine {

bool DefaultTextMetrics::IsWide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
         (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

float DefaultTextMetrics::Advance(char32_t cp, float fontSize) const {
  // A line break and the zero-width space take no room.
  if (cp == '\n' || cp == 0x200B) return 0;
  return IsWide(cp) ? fontSize : fontSize * 0.5f;
}

const ITextMetrics& ITextMetrics::Current() {
  // Static, so the returned reference stays valid after the call.
  static const DefaultTextMetrics fallback;
  if (Engine* e = Engine::TryCurrent())
    if (auto* m = e->TryService<ITextMetrics>()) return *m;
  return fallback;
}

}  // namespace engine
